#include "BrApplication.h"

#include "BrCollisionZone.h"
#include "BrEditor.h"
#include "BrFxGenerator.h"
#include "BrGameAsset.h"
#include "BrHud.h"
#include "BrMainMenu.h"
#include "BrMenuState.h"
#include "BrOnomatopoeiaManager.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrPropsByX.h"
#include "BrScene.h"
#include "BrScrollBlocker.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxException.h"
#include "NoxInputDevice.h"
#include "NoxMesh.h"
#include "NoxRenderer.h"
#include "NoxTimer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace
{
Uint32 const kUnreadEvents =
    SDL_ACTIVEEVENTMASK | SDL_VIDEOEXPOSEMASK | SDL_VIDEORESIZEMASK | SDL_SYSWMEVENTMASK;

// Takes every child out of the root in order of increasing key, the first in the list winning among
// equals, as repeated selection of the smallest does.
template <class Key> std::vector<NoxGameAsset*> ChildrenByKey(NoxGameAsset* root, Key key)
{
    std::vector<std::pair<float, NoxGameAsset*>> keyed;
    keyed.reserve(root->GetChildCount());
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxGameAsset* child = root->GetChild(i);
        float value = key(child);
        // A value read from a damaged file must not break the sort's order.
        keyed.emplace_back(std::isnan(value) ? 0.0f : value, child);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<NoxGameAsset*> ordered;
    ordered.reserve(keyed.size());
    for (auto const& entry : keyed)
        ordered.push_back(entry.second);
    return ordered;
}

// What the ordering reads of a world child: its key and its slot in the table of keys.
struct OrderEntry
{
    float depth;
    bool ground; // a ground polygon with points
    float x, y; // the centroid
    uint32_t slot;
};

// The ordering's working arrays, kept from frame to frame: a large world's would otherwise go back to the
// system and fault in again every frame.
struct GroundKey
{
    uint64_t key; // higher y first, then lower x
    uint32_t place;
};
struct OrderScratch
{
    std::vector<OrderEntry> entries;
    std::vector<OrderEntry> taken;
    std::vector<GroundKey> grounds;
    std::vector<GroundKey> spare;
    std::vector<NoxGameAsset*> children;
    std::vector<uint32_t> places;
    std::vector<BrPropsByX::Prop const*> met;
    std::vector<uint32_t> rankOf; // the selection's replay
    std::vector<uint32_t> heap;
    std::vector<uint32_t> first;
    std::vector<uint32_t> length;
};
thread_local OrderScratch scratch;

// The key of a child that is not bound to a slot: read from the object itself.
BrOrderKey ReadOrderKey(NoxGameAsset const* child)
{
    BrGameAsset const* object = KindCast<BrGameAsset>(child);
    return object != nullptr ? object->ComputeOrderKey() : BrOrderKey();
}

// The objects standing on the ground band (depth 0), further back (higher ground centroid) first, then
// further left, as the selection pass below orders them: at each place the first of the best that are
// left is swapped in. Objects without a ground polygon (or that are not the game's objects) compare as
// level with everything, so they never move; equals come out in the order the swaps leave them.
void SelectGroundBand(std::vector<OrderEntry>& ordered, size_t start, size_t end)
{
    auto relative = [](OrderEntry const& a, OrderEntry const& b) {
        return a.ground && b.ground ? NoxVector2D(a.x, a.y) - NoxVector2D(b.x, b.y) : NoxVector2D(0.0f, 0.0f);
    };
    for (size_t p = start; p < end; ++p)
    {
        size_t c = p;
        for (size_t j = p + 1; j < end; ++j)
        {
            NoxVector2D r = relative(ordered[j], ordered[c]);
            if (r.GetY() > 0.0f || (r.GetY() == 0.0f && r.GetX() < 0.0f))
                c = j;
        }
        std::swap(ordered[p], ordered[c]);
    }
}

// The selection's order where equal centroids must move, from the band's polygons sorted by key, equals by
// place: each key is a rank, every rank keeps the places its objects hold, and the selection is replayed
// with the lowest place of the best rank left instead of a scan. The ranks' places are min-heaps side by
// side in one array, each in the stretch its rank started with (sorted, which is a min-heap already).
void ReplaySelection(std::vector<OrderEntry>& ordered, size_t start, size_t end,
                     std::vector<GroundKey> const& sorted)
{
    // rankOf[place]: the rank of the object at that place of the band, or none for an object that stays.
    constexpr uint32_t none = static_cast<uint32_t>(-1);
    std::vector<uint32_t>& rankOf = scratch.rankOf;
    std::vector<uint32_t>& heap = scratch.heap;
    std::vector<uint32_t>& first = scratch.first;   // per rank, where its heap starts in heap
    std::vector<uint32_t>& length = scratch.length; // per rank, how many places its heap holds
    rankOf.assign(end - start, none);
    heap.resize(sorted.size());
    first.clear();
    length.clear();
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        if (i == 0 || sorted[i - 1].key != sorted[i].key)
        {
            first.push_back(static_cast<uint32_t>(i));
            length.push_back(0);
        }
        uint32_t const place = static_cast<uint32_t>(sorted[i].place - start);
        heap[i] = place;
        ++length.back();
        rankOf[place] = static_cast<uint32_t>(first.size() - 1);
    }
    auto top = [&](uint32_t rank) { return heap[first[rank]]; };
    auto pop = [&](uint32_t rank) {
        uint32_t* const begin = heap.data() + first[rank];
        std::pop_heap(begin, begin + length[rank], std::greater<uint32_t>());
        --length[rank];
    };
    auto push = [&](uint32_t rank, uint32_t place) {
        uint32_t* const begin = heap.data() + first[rank];
        begin[length[rank]] = place;
        ++length[rank];
        std::push_heap(begin, begin + length[rank], std::greater<uint32_t>());
    };
    uint32_t best = 0;
    for (uint32_t p = 0; p < end - start; ++p)
    {
        uint32_t const moved = rankOf[p];
        if (moved == none)
            continue;
        while (length[best] == 0)
            ++best;
        uint32_t const c = top(best);
        pop(best);
        if (c == p)
            continue;
        // The object at p goes to c; p is the lowest place left, so it heads its rank's places.
        pop(moved);
        push(moved, c);
        rankOf[c] = moved;
        std::swap(ordered[start + p], ordered[start + c]);
    }
}

// The ground band as the selection above orders it, in the same time per object at any size of crowd:
// the centroids go through a radix sort on their bits, further back first then further left. Where no two
// objects with a ground polygon share a centroid, that sort is the order; equal centroids take the
// selection's replay. False, with the band untouched, when a centroid is not finite (infinity less infinity
// is not a number: such a band takes the selection itself).
bool SortGroundBand(std::vector<OrderEntry>& ordered, size_t start, size_t end)
{
    // A float's bits as an unsigned number in the float's order; -0 and 0 are the same number.
    auto bits = [](float value) {
        value += 0.0f;
        uint32_t u;
        std::memcpy(&u, &value, sizeof u);
        return (u & 0x80000000u) != 0 ? ~u : u | 0x80000000u;
    };
    using Ground = GroundKey;
    std::vector<Ground>& grounds = scratch.grounds;
    grounds.clear();
    bool sorted = true;
    for (size_t i = start; i < end; ++i)
    {
        if (!ordered[i].ground)
            continue;
        float const x = ordered[i].x;
        float const y = ordered[i].y;
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        uint64_t const key = static_cast<uint64_t>(~bits(y)) << 32 | bits(x);
        if (!grounds.empty() && key < grounds.back().key)
            sorted = false;
        grounds.push_back({key, static_cast<uint32_t>(i)});
    }
    if (sorted)
        return true; // the selection moves nothing in an ordered band, equals included
    // Least significant byte first, each pass stable, so equals stay by place; a byte that all keys share is
    // skipped.
    size_t counts[8][256] = {};
    for (Ground const& g : grounds)
        for (unsigned int b = 0; b < 8; ++b)
            ++counts[b][(g.key >> (8 * b)) & 0xffu];
    std::vector<Ground>& spare = scratch.spare;
    spare.resize(grounds.size());
    for (unsigned int b = 0; b < 8; ++b)
    {
        size_t* const count = counts[b];
        if (count[(grounds[0].key >> (8 * b)) & 0xffu] == grounds.size())
            continue;
        size_t offset = 0;
        for (unsigned int d = 0; d < 256; ++d)
        {
            size_t const n = count[d];
            count[d] = offset;
            offset += n;
        }
        for (Ground const& g : grounds)
            spare[count[(g.key >> (8 * b)) & 0xffu]++] = g;
        grounds.swap(spare);
    }
    for (size_t i = 1; i < grounds.size(); ++i)
        if (grounds[i].key == grounds[i - 1].key)
        {
            ReplaySelection(ordered, start, end, grounds);
            return true;
        }
    // The places of the polygons, in the band's order, take the sorted objects; the others stay.
    std::vector<OrderEntry>& taken = scratch.taken;
    taken.clear();
    for (Ground const& g : grounds)
        taken.push_back(ordered[g.place]);
    size_t next = 0;
    for (size_t i = start; i < end; ++i)
        if (ordered[i].ground)
            ordered[i] = taken[next++];
    return true;
}

// A character standing against a prop, beside its ground and level with it (not wholly behind its back
// edge), with their pictures overlapping, is drawn in front of it: by the centroids alone one who pushes
// against its side from the back half of its ground would go behind its picture. His key moves to just in
// front of the prop's centroid; a character wholly behind or in front of the prop's ground, or standing
// inside it (a jump over it), keeps his own.
void StandAgainstProps(std::vector<OrderEntry>& entries, std::vector<BrOrderKeys::Entry> const& table,
                       std::vector<uint32_t> const& characters, BrPropsByX const& props,
                       std::vector<uint32_t> const& placeOf)
{
    // Ground overlaps of less than this count as touching: the push-out leaves a character so.
    constexpr float kTouch = 1.0f;
    std::vector<BrPropsByX::Prop const*>& met = scratch.met;
    for (uint32_t c : characters)
    {
        OrderEntry& entry = entries[placeOf[c]];
        auto const* character = KindCast<BrGameAsset>(table[c].child);
        if (!entry.ground || entry.depth != 0.0f || character == nullptr || !character->GetRender())
            continue;
        BrCollisionZone const* ground = character->GetPerspectiveCollisionZone();
        NoxMesh const* picture = character->GetMesh();
        if (ground == nullptr || picture == nullptr)
            continue;
        met.clear();
        props.Over(picture->GetBoundingBox()->GetWorldMinimum().GetX(),
                   picture->GetBoundingBox()->GetWorldMaximum().GetX(),
                   [&met](BrPropsByX::Prop const& prop)
                   {
                       if (prop.standing)
                           met.push_back(&prop);
                   });
        if (met.empty())
            continue;
        // In the order of the table, as they were always met.
        std::sort(met.begin(), met.end(), [](auto const* a, auto const* b) { return a->slot < b->slot; });
        // The polygon's "left" boundary is its largest x, its "right" one its smallest.
        float const front = ground->ComputeBotBoundary();
        float const back = ground->ComputeTopBoundary();
        float const left = ground->ComputeRightBoundary();
        float const right = ground->ComputeLeftBoundary();
        for (BrPropsByX::Prop const* prop : met)
        {
            float const propY = table[prop->slot].key.y;
            if (!(entry.y > propY) || !prop->object->GetRender())
                continue;
            bool const level = front < prop->groundBack && back > prop->groundFront;
            bool const beside = right <= prop->groundLeft + kTouch || left >= prop->groundRight - kTouch;
            if (level && beside)
                entry.y = std::nextafter(propY, -std::numeric_limits<float>::infinity());
        }
    }
}

// Gives the root's children the new order, in place; nothing is touched when the order stands already.
void ReorderChildren(NoxGameAsset* root, std::vector<NoxGameAsset*> const& ordered)
{
    bool same = true;
    for (unsigned int i = 0; same && i < ordered.size(); ++i)
        same = root->GetChild(i) == ordered[i];
    if (!same)
        root->SetChildOrder(ordered);
}
} // namespace

// Frame

void BrApplication::ProcessInputEvent(NoxInputEvent const& event)
{
    NoxApplication::ProcessInputEvent(event);
}

bool BrApplication::GetIsLoading() const
{
    return NoxApplication::GetIsLoading() && m_PendingSceneName.Length() == 0;
}

void BrApplication::Update(float dt)
{
    // The window's close button puts a quit request in SDL's queue: the game then ends as its own quit
    // button ends it, after this frame, unless the editor asks first about unsaved changes. (Ctrl-C and
    // SIGTERM are the frame loop's: NoxQuitSignal.)
    SDL_Event quit;
    if (SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUITMASK) > 0 &&
        (m_pEditor == nullptr || m_pEditor->MayClose()))
        Exit();
    // Nothing reads focus, exposure or window-manager events (the focus is asked with SDL_GetAppState):
    // left in SDL's queue, which holds 128, they would crowd out keys, clicks and the close button.
    SDL_Event unread[32];
    while (SDL_PeepEvents(unread, 32, SDL_GETEVENT, kUnreadEvents) > 0)
    {
    }
    ForgetDeletedObjects();
    MonitorWindowSizeRequest();
    RestartJoysticks(dt);
    StepFade(dt);
    if (m_pMainMenu != nullptr)
        m_pMainMenu->Update(dt);
    // The menu's switch began a fade back in: one that ends within this frame ends now, so that a switch
    // as quick as a frame each way (into and out of the pause box) is drawn at once, not through a black
    // frame.
    if (m_FadeSpeed < 0.0f && -m_FadeSpeed * dt >= 1.0f)
        StepFade(dt);
    if (GetIsLoading())
        return;
    // Positions move in this frame's update: the lookups of the world are built again when first asked, and
    // the enemies holding heroes looked for again.
    InvalidateWorldLookups();
    m_HoldersKnown = false;
    m_UpdatingWorld = true;
    NoxApplication::Update(dt);
    m_UpdatingWorld = false;
    m_HoldersKnown = false;
    UpdateScrolling(dt);
    if (m_pEditor != nullptr)
        m_pEditor->Update(dt);
    if (m_PendingSceneName.Length() != 0)
    {
        ResetHud();
        NoxUnicode const name = m_PendingSceneName;
        m_PendingSceneName = NoxUnicode();
        // A scene that cannot be loaded is shown to the player, who goes back to the start screen.
        if (m_pScene != nullptr)
        {
            try
            {
                m_pScene->Load(name, false);
            }
            catch (NoxException const& error)
            {
                if (m_pMainMenu != nullptr)
                    m_pMainMenu->ShowLoadFailure(error);
                else
                    error.Report();
            }
        }
    }
    ShowLevelClock();
    if (m_pOnomatopoeiaManager != nullptr)
        m_pOnomatopoeiaManager->ClearUsedOnomatopoeias();
    if (m_pFxGenerator != nullptr)
        m_pFxGenerator->ClearFinishedFx();
}

// Every few seconds the joystick subsystem starts again and the joypads reopen their joysticks, so that
// one plugged in while the game runs is found.
void BrApplication::RestartJoysticks(float dt)
{
    if (m_JoystickRestartCountdown <= 0.0f)
        return;
    m_JoystickRestartCountdown -= dt;
    if (m_JoystickRestartCountdown > 0.0f)
        return;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    for (BrInputDevice device : {DEVICE_JOYPAD1, DEVICE_JOYPAD2})
        if (NoxInputDevice* joypad = GetInputDevice(device))
            joypad->RefreshHardware();
    m_JoystickRestartCountdown = JOYSTICK_RESTART_PERIOD;
}

void BrApplication::StepFade(float dt)
{
    if (m_FadeSpeed == 0.0f || m_pFadeMaterial == nullptr)
        return;
    NoxColor color = m_pFadeMaterial->GetColor();
    float alpha = color.GetAlpha() + dt * m_FadeSpeed;
    if (alpha >= 1.0f)
    {
        alpha = 1.0f;
        m_FadeSpeed = 0.0f;
    }
    else if (alpha <= 0.0f)
    {
        alpha = 0.0f;
        m_FadeSpeed = 0.0f;
    }
    color.SetAlpha(alpha);
    m_pFadeMaterial->SetColor(color);
}

bool BrApplication::IsLevelClockRunning() const
{
    BrProfile const* profile = m_pCurrentProfile;
    return profile != nullptr && (profile->GetGameMode() == GAME_MODE_TIME_ATTACK || profile->GetLevel() == 6 ||
                                  profile->IsBrawling());
}

void BrApplication::ShowLevelClock()
{
    BrProfile const* profile = m_pCurrentProfile;
    if (profile == nullptr || m_pHud == nullptr || profile->GetTimer() == nullptr)
        return;
    NoxTimer const* timer = profile->GetTimer();
    if (profile->GetGameMode() == GAME_MODE_TIME_ATTACK || profile->IsBrawling())
        m_pHud->SetTime(timer->GetTimeLimit() - timer->GetCurrentSeconds());
    else if (profile->GetLevel() == 6)
        m_pHud->SetTime(timer->GetCurrentSeconds());
}

void BrApplication::RenderWorld()
{
    if (GetIsLoading())
        return;
    NoxApplication::RenderWorld();
    if (m_pEditor != nullptr)
        m_pEditor->Render();
    if (!IsEditing())
        RenderHiddenFighters();
}

void BrApplication::RenderHUD()
{
    // A fade screen that hides nothing is not drawn: on the software renderer blending a whole screen of
    // nothing costs as much as a picture.
    if (m_pFadeScreen != nullptr)
        m_pFadeScreen->SetRender(GetFadeAlpha() > 0.0f, false);
    NoxApplication::RenderHUD();
    if (m_pMainMenu != nullptr)
        m_pMainMenu->Render();
}

void BrApplication::RebuildWorldOrder(NoxGameAsset* root)
{
    WorldOrder& cache = m_WorldOrder;
    std::vector<BrOrderKeys::Entry>& entries = cache.keys->m_Entries;
    unsigned int const count = root->GetChildCount();
    entries.clear();
    entries.reserve(count);
    cache.order.clear();
    cache.rereads.clear();
    cache.props.clear();
    // The objects further along the list are asked of the memory while the current one is read, as a
    // large world does not fit in the caches: their first block and kinds, then their depth and polygon
    // pointer, then the polygon.
    constexpr unsigned int ahead = 12;
    for (unsigned int i = 0; i < count; ++i)
    {
        if (i + ahead < count)
            root->GetChild(i + ahead)->PrefetchKinds();
        if (i + ahead * 2 / 3 < count)
            if (BrGameAsset const* later = KindCast<BrGameAsset>(root->GetChild(i + ahead * 2 / 3)))
                later->PrefetchOrderData(0);
        if (i + ahead / 3 < count)
            if (BrGameAsset const* later = KindCast<BrGameAsset>(root->GetChild(i + ahead / 3)))
                later->PrefetchOrderData(1);
        NoxGameAsset* child = root->GetChild(i);
        entries.push_back({ReadOrderKey(child), child});
        cache.order.push_back(i);
        if (BrGameAsset* object = KindCast<BrGameAsset>(child))
        {
            // A character's ground polygon changes with its state (lying down) and its heading: read again.
            if (object->IsKind(KIND_CHARACTER))
            {
                object->BindOrderKey(nullptr, 0);
                cache.rereads.push_back(i);
            }
            else
            {
                object->BindOrderKey(cache.keys, i);
                if (object->IsKind(KIND_OBSTACLE))
                    cache.props.push_back(i);
            }
        }
    }
    cache.root = root;
    cache.version = root->GetChildrenVersion();
}

void BrApplication::OrderWorldRoot()
{
    BrGameAsset::NextLayerPlanFrame();
    NoxGameAsset* root = GetWorldRoot();
    if (GetIsLoading() || root == nullptr || root->GetChildCount() == 0)
        return;
    WorldOrder& cache = m_WorldOrder;
    std::vector<BrOrderKeys::Entry>& table = cache.keys->m_Entries;
    // The table holds while the root has the children it was left with, in the order it was left in.
    unsigned int const count = root->GetChildCount();
    bool holds = cache.root == root && cache.version == root->GetChildrenVersion() && cache.order.size() == count;
    for (unsigned int i = 0; holds && i < count; ++i)
        holds = table[cache.order[i]].child == root->GetChild(i);
    if (!holds)
        RebuildWorldOrder(root);
    else
        for (uint32_t slot : cache.rereads)
            table[slot].key = ReadOrderKey(table[slot].child);
    std::vector<OrderEntry>& entries = scratch.entries;
    entries.clear();
    for (uint32_t slot : cache.order)
    {
        BrOrderKey const& key = table[slot].key;
        entries.push_back({key.depth, key.ground, key.x, key.y, slot});
    }
    // Props matter only to characters: those standing against them and those they hide.
    bool const propsAndCharacters = !cache.props.empty() && !cache.rereads.empty();
    std::vector<uint32_t>& placeOf = scratch.places;
    if (propsAndCharacters)
    {
        ReadPropsByX(table);
        placeOf.resize(table.size());
        for (size_t i = 0; i < entries.size(); ++i)
            placeOf[entries[i].slot] = static_cast<uint32_t>(i);
        StandAgainstProps(entries, table, cache.rereads, cache.propsByX, placeOf);
    }
    else
        cache.propsByX.Clear();
    // Takes the children out in order of increasing depth, the first in the list winning among equals.
    auto byDepth = [](OrderEntry const& a, OrderEntry const& b) { return a.depth < b.depth; };
    if (!std::is_sorted(entries.begin(), entries.end(), byDepth))
        std::stable_sort(entries.begin(), entries.end(), byDepth);
    size_t start = 0;
    while (start < entries.size() && entries[start].depth != 0.0f)
        ++start;
    size_t end = start;
    while (end < entries.size() && entries[end].depth == 0.0f)
        ++end;
    if (!SortGroundBand(entries, start, end))
        SelectGroundBand(entries, start, end);
    bool same = true;
    for (unsigned int i = 0; same && i < count; ++i)
        same = entries[i].slot == cache.order[i];
    if (!same)
    {
        std::vector<NoxGameAsset*>& ordered = scratch.children;
        ordered.clear();
        for (unsigned int i = 0; i < count; ++i)
        {
            cache.order[i] = entries[i].slot;
            ordered.push_back(table[entries[i].slot].child);
        }
        root->SetChildOrder(ordered);
        cache.version = root->GetChildrenVersion();
    }
    cache.fighters.clear();
    if (propsAndCharacters)
    {
        for (size_t i = 0; i < entries.size(); ++i)
            placeOf[entries[i].slot] = static_cast<uint32_t>(i);
        NoteDrawingPlaces(placeOf);
    }
    PlanCoveredLayers();
}

void BrApplication::OrderHUDRoot()
{
    NoxGameAsset* root = GetHUDRoot();
    if (root == nullptr || root->GetChildCount() == 0)
        return;
    ReorderChildren(root, ChildrenByKey(root, [](NoxGameAsset* child) { return child->GetPosition().GetZ(); }));
}

void BrApplication::ChangeScene(NoxUnicode const& name)
{
    m_PendingSceneName = name;
}

void BrApplication::Fade(float speed)
{
    m_FadeSpeed = speed;
}

float BrApplication::GetFadeAlpha() const
{
    return m_pFadeMaterial != nullptr ? m_pFadeMaterial->GetColor().GetAlpha() : 0.0f;
}

void BrApplication::ResetHud()
{
    if (m_pHud != nullptr)
        m_pHud->Reset();
}

void BrApplication::SetRenderPerspectiveCollisionZones(bool render)
{
    NoxGameAsset* root = GetWorldRoot();
    if (root == nullptr)
        return;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (BrGameAsset* object = KindCast<BrGameAsset>(root->GetChild(i)))
            object->SetRenderPerspectiveCollisionZone(render);
}

// Pause

bool BrApplication::IsScreenStill() const
{
    if (IsFading() || m_pMainMenu == nullptr || m_pMainMenu->IsChangingScreen())
        return false;
    if (GetPaused())
        return true;
    BrMenuState* screen = m_pMainMenu->GetCurrentScreen();
    return screen != nullptr && !screen->MovesByItself();
}

void BrApplication::SetPaused(bool paused)
{
    if (paused == GetPaused())
        return;
    NoxApplication::SetPaused(paused);
    if (IsLevelClockRunning())
    {
        if (NoxTimer* timer = m_pCurrentProfile->GetTimer())
        {
            if (paused)
                timer->Stop();
            else
                timer->Start();
        }
    }
    if (paused)
        OnPause();
    else
        OnResume();
}

bool BrApplication::AddPauseCallback(CCallbacksList::Callback callback, void* data)
{
    return m_PauseCallbacks.Add(callback, data);
}

bool BrApplication::AddResumeCallback(CCallbacksList::Callback callback, void* data)
{
    return m_ResumeCallbacks.Add(callback, data);
}

bool BrApplication::RemovePauseCallback(CCallbacksList::Callback callback, void* data)
{
    return m_PauseCallbacks.Remove(callback, data);
}

bool BrApplication::RemoveResumeCallback(CCallbacksList::Callback callback, void* data)
{
    return m_ResumeCallbacks.Remove(callback, data);
}

// Scrolling

bool BrApplication::GetIsScrolling() const
{
    return (m_IsScrolling && !m_ScrollBlock && m_ScrollBlockers.GetSize() == 0) || m_AutoScroll;
}

void BrApplication::UpdateScrolling(float dt)
{
    NoxGameAsset* root = GetWorldRoot();
    RemoveAllScrollBlockers();
    if (root != nullptr)
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (BrScrollBlocker* blocker = KindCast<BrScrollBlocker>(root->GetChild(i)))
                blocker->CheckBlock();

    m_BaseScrollingSpeed = m_NextBaseScrollingSpeed;
    m_AutoScroll = m_NextAutoScroll;
    m_ScrollingDirection = m_NextScrollingDirection;

    bool const scrolls = GetIsScrolling();
    // The world stands still while paused; the offset must keep matching it.
    if (scrolls && !GetPaused())
        m_ScrollOffset += NoxVector3D(
            BrGameAsset::ScrollStep(m_ScrollingDirection.GetX() * m_BaseScrollingSpeed * dt),
            BrGameAsset::ScrollStep(m_ScrollingDirection.GetY() * m_BaseScrollingSpeed * dt), 0.0f);
    if (root == nullptr)
        return;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        BrGameAsset* object = KindCast<BrGameAsset>(root->GetChild(i));
        if (object == nullptr || object->GetIsScriptPuppet())
            continue;
        object->SetIsScrolling(scrolls);
        object->SetScrollingDirection(m_ScrollingDirection);
    }
}

void BrApplication::AddScrollBlocker(BrScrollBlocker* blocker)
{
    NoxGameAssetHandle const handle(blocker);
    unsigned int index = 0;
    if (!m_ScrollBlockers.Find(handle, index))
        m_ScrollBlockers.Add(handle);
}

void BrApplication::RemoveScrollBlocker(BrScrollBlocker* blocker)
{
    unsigned int index = 0;
    if (m_ScrollBlockers.Find(NoxGameAssetHandle(blocker), index))
        m_ScrollBlockers.RemoveIndex(index);
}

BrScrollBlocker* BrApplication::GetScrollBlocker(unsigned int index) const
{
    return m_ScrollBlockers[index].GetAs<BrScrollBlocker>();
}

void BrApplication::ForgetDeletedObjects()
{
    for (unsigned int i = m_ScrollBlockers.GetSize(); i-- > 0;)
        if (m_ScrollBlockers[i].Get() == nullptr)
            m_ScrollBlockers.RemoveIndex(i);
    bool forgotten = false;
    for (unsigned int i = m_Players.GetSize(); i-- > 0;)
    {
        if (m_Players[i].Get() == nullptr)
        {
            m_Players.RemoveIndex(i);
            forgotten = true;
        }
    }
    if (forgotten)
        UpdateCharsInfos();
}

void BrApplication::RemoveAllScrollBlockers()
{
    m_ScrollBlockers.Clear();
}
