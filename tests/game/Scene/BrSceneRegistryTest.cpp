#include "../Application/BrTestApplication.h"
#include "BrGameAsset.h"
#include "BrSceneRegistry.h"
#include "BrScrollBlocker.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
void Connect(BrScene&, BrGameAsset*, NoxXMLElement const&) {}

std::string OwnerName(BrSceneRegistry const& registry, NoxGameAsset const* asset)
{
    std::string name;
    return registry.FindOwner(asset, &name) != nullptr ? name : "none";
}
} // namespace

// The registry keeps the answers of class tests by class; a test of more than the class is asked every
// time, in its order among the others, and a registration change is seen at once.
TEST(BrSceneRegistry, OwnersByClassAgreeWithTestsOfTheObjectAndFollowRegistrations)
{
    BrTestApplication app;
    BrSceneRegistry registry;
    BrSceneKind blocker;
    blocker.SetOwnerClass<BrScrollBlocker>();
    BrSceneKind named; // owns objects by name, whatever their class
    named.m_Owns = [](NoxGameAsset const* asset) { return asset->GetName() == "named"; };
    named.m_Connect = Connect;
    BrSceneKind plain;
    plain.SetOwnerClass<BrGameAsset>();
    registry.Register(1, "Blocker", NoxUnicode(), blocker);
    registry.Register(2, "Named", NoxUnicode(), named);
    registry.Register(3, "Plain", NoxUnicode(), plain);

    BrScrollBlocker scrollBlocker;
    BrGameAsset first;
    BrGameAsset second;
    second.SetName("named");
    NoxGameAsset engineObject;
    EXPECT_EQ(OwnerName(registry, &scrollBlocker), "Blocker");
    EXPECT_EQ(OwnerName(registry, &first), "Plain");
    EXPECT_EQ(OwnerName(registry, &second), "Named");
    EXPECT_EQ(OwnerName(registry, &engineObject), "none");
    EXPECT_EQ(OwnerName(registry, nullptr), "none");
    // Only the named kind has a connection step.
    EXPECT_EQ(registry.FindOwnerWith(&second, &BrSceneKind::m_Connect), registry.Find(NoxUnicode("Named"), NoxUnicode()));
    EXPECT_EQ(registry.FindOwnerWith(&first, &BrSceneKind::m_Connect), nullptr);
    EXPECT_EQ(registry.FindOwnerWith(&scrollBlocker, &BrSceneKind::m_Connect), nullptr);

    // The same class, asked again after the name changed.
    first.SetName("named");
    second.SetName("other");
    EXPECT_EQ(OwnerName(registry, &first), "Named");
    EXPECT_EQ(OwnerName(registry, &second), "Plain");

    registry.Unregister("Blocker", NoxUnicode());
    scrollBlocker.SetName("named");
    EXPECT_EQ(OwnerName(registry, &scrollBlocker), "Named");
    scrollBlocker.SetName("");
    EXPECT_EQ(OwnerName(registry, &scrollBlocker), "Plain");
    registry.Register(0, "First", NoxUnicode(), plain);
    EXPECT_EQ(OwnerName(registry, &scrollBlocker), "First");
    EXPECT_EQ(OwnerName(registry, &first), "First");
}
