/*
 * Checks how textures are made, counted, filled from TGA files, deferred and read again, without
 * an OpenGL context. A fill goes from a file in a temporary folder through the file manager into a
 * texture, and ends in a static callback that the tests use to log or change it. Renderers derived
 * from the null renderer report a chosen type, which decides the class of texture the manager
 * makes. The context generation and the callback are shared by the whole process, so their state
 * outlives a single test unless it is reset.
 */
#include "NoxTextureManager.h"

#include "NoxException.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxGLContext.h"
#include "NoxNullRenderer.h"
#include "NoxOpenGLRenderer.h"
#include "NoxOpenGLTexture.h"
#include "NoxPass.h"
#include "NoxTGAImageFile.h"
#include "NoxTextureException.h"

#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Names of the filled textures in the order of their fills. It is a global because the callback is
// a plain function that receives nothing but the texture; SetUp empties it before each test.
std::vector<std::string> g_Filled;

void RecordFill(NoxTexture* texture)
{
    g_Filled.push_back(texture->GetImageFileName().ToStdString());
}

// Backgrounds go nearest-filtered, as the game's hook does for its listed images.
void NearestForBackground(NoxTexture* texture)
{
    if (texture->GetImageFileName() == "Background.tga")
        texture->SetMipMapMethod(MIPMAP_NEAREST);
}

// Reports any renderer type while drawing nothing, so the manager can be led to its OpenGL branch,
// or to a type it has no texture for, without a window.
class TypedRenderer : public NoxNullRenderer
{
public:
    explicit TypedRenderer(unsigned int type) { SetRendererType(type); }
};

// Headless textures: a null renderer reading images from a temporary media folder.
class NoxTextureManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Filled.clear();
        m_Renderer.Setup(0, 0, 64, 48);
        m_Renderer.SetFileManager(&m_Files);
        m_Files.AddMediaPath(NoxUnicode(m_Folder.Path().string().c_str()));
        // The pixel data must match width x height x bytes per pixel: 3 x 2 x 3 = 18 bytes here,
        // and 2 x 2 x 4 = 16 for the background.
        testfiles::WriteTGA(m_Folder.File("Hero.tga"), 3, 2, 24, std::vector<unsigned char>(18, 200));
        testfiles::WriteTGA(m_Folder.File("Background.tga"), 2, 2, 32, std::vector<unsigned char>(16, 100));
    }
    // The callback is static and would otherwise still run in the tests that follow.
    void TearDown() override { NoxTexture::SetFromImageCallback(nullptr); }

    // Registers the image under a new ID before loading it, as the file manager must know it for
    // the tests that look it up by name or count the files left after a reload.
    NoxTGAImageFile* LoadImage(char const* name)
    {
        auto* image = new NoxTGAImageFile();
        image->Create(&m_Files, m_Files.NewFileID());
        m_Files.AddNoxFile(image);
        image->Load(NoxUnicode(name), NoxUnicode(""));
        return image;
    }

    // The order of these members matters: the manager points to the renderer, and the renderer to
    // the file manager. Members are destroyed in reverse, so each goes before the one it points
    // to.
    TestTempDir m_Folder;
    NoxFileManager m_Files;
    NoxNullRenderer m_Renderer;
    NoxTextureManager m_Manager{&m_Renderer};
};
} // namespace

TEST_F(NoxTextureManagerTest, IdentifiersStartAtOneAndAreNeverReused)
{
    NoxTexture* first = m_Manager.CreateTexture();
    NoxTexture* second = m_Manager.CreateTexture();
    EXPECT_EQ(first->GetID(), 1);
    EXPECT_EQ(second->GetID(), 2);
    EXPECT_EQ(first->GetTextureManager(), &m_Manager);
    EXPECT_FALSE(first->IsInUse());
    // Neither texture has a user, so both are deleted. The next one still gets 3: the number comes
    // from a running counter and not from the count of textures, which is 0 here.
    m_Manager.CleanUp();
    EXPECT_EQ(m_Manager.GetTextureCount(), 0u);
    EXPECT_EQ(m_Manager.CreateTexture()->GetID(), 3);
}

TEST_F(NoxTextureManagerTest, CleanUpDeletesTexturesWithoutUsersAndKeepsTheOrderOfTheRest)
{
    NoxTexture* kept1 = m_Manager.CreateTexture();
    // This unused texture sits between two used ones, so its removal must close the gap: kept2
    // moves from index 2 to index 1.
    m_Manager.CreateTexture();
    NoxTexture* kept2 = m_Manager.CreateTexture();
    NoxTexture* released = m_Manager.CreateTexture();
    kept1->AddUser();
    kept2->AddUser();
    released->AddUser();
    // A texture whose last user left is treated like one that never had a user.
    released->RemoveUser();
    m_Manager.CleanUp();
    ASSERT_EQ(m_Manager.GetTextureCount(), 2u);
    EXPECT_EQ(m_Manager.GetTexture(0), kept1);
    EXPECT_EQ(m_Manager.GetTexture(1), kept2);

    kept1->RemoveUser();
    m_Manager.CleanUp();
    ASSERT_EQ(m_Manager.GetTextureCount(), 1u);
    EXPECT_EQ(m_Manager.GetTexture(0), kept2);
}

TEST_F(NoxTextureManagerTest, RemovingTooManyUsersRaisesAndStopsAtMinusOne)
{
    NoxTexture* texture = m_Manager.CreateTexture();
    // The first removal takes the count from 0 to -1 and raises. The second raises again but
    // leaves -1, so repeated mistakes do not push the count further down, and a negative count
    // does not read as in use.
    for (int i = 0; i < 2; ++i)
    {
        try
        {
            texture->RemoveUser();
            FAIL() << "no exception";
        }
        catch (NoxException const& error)
        {
            EXPECT_STREQ(error.GetMessage(), "You removed to many users from texture !");
        }
        EXPECT_EQ(texture->GetUserCount(), -1);
        EXPECT_FALSE(texture->IsInUse());
    }
}

TEST_F(NoxTextureManagerTest, TexturesFitTheRenderer)
{
    // CreateRightType only picks the class that fits the renderer; the caller deletes the result,
    // unlike a texture from CreateTexture, which the manager holds.
    NoxTexture* plain = m_Manager.CreateRightType();
    EXPECT_EQ(dynamic_cast<NoxOpenGLTexture*>(plain), nullptr);
    delete plain;

    NoxOpenGLRenderer gl(nullptr);
    NoxTextureManager glManager(&gl);
    NoxTexture* texture = glManager.CreateRightType();
    EXPECT_NE(dynamic_cast<NoxOpenGLTexture*>(texture), nullptr);
    delete texture;

    // No texture class fits this type. The count stays 0 after the exception, so a failed creation
    // leaves no entry behind. A manager with no renderer at all refuses in the same way.
    TypedRenderer other(7);
    NoxTextureManager otherManager(&other);
    EXPECT_THROW(otherManager.CreateTexture(), NoxTextureException);
    EXPECT_EQ(otherManager.GetTextureCount(), 0u);
    NoxTextureManager without(nullptr);
    EXPECT_THROW(without.CreateRightType(), NoxTextureException);
}

TEST_F(NoxTextureManagerTest, TextureRulesAndRefusals)
{
    NoxTexture texture;
    EXPECT_EQ(texture.GetMipMapMethod(), MIPMAP_LINEAR);
    EXPECT_EQ(texture.GetWrapMethod(), WRAP_REPEAT);
    // A value outside the enumeration returns false and leaves the old setting in place, where the
    // misuses further down raise an exception.
    EXPECT_FALSE(texture.SetMipMapMethod(static_cast<MIPMAP_METHOD>(2)));
    EXPECT_FALSE(texture.SetWrapMethod(static_cast<WRAP_METHOD>(2)));
    EXPECT_EQ(texture.GetMipMapMethod(), MIPMAP_LINEAR);
    EXPECT_TRUE(texture.SetWrapMethod(WRAP_CLAMP));
    EXPECT_EQ(texture.GetWrapMethod(), WRAP_CLAMP);

    try
    {
        // 0 is not a valid identifier, which fits the manager's numbering from 1.
        texture.Create(0, &m_Manager);
        FAIL() << "no exception";
    }
    catch (NoxTextureException const& error)
    {
        EXPECT_STREQ(error.GetMessage(), "You tried to create a texture with an invalid ID");
    }
    try
    {
        // Copying compiles but raises at run time, so passing a texture by value would fail only
        // when that code is reached.
        NoxTexture copy(texture);
        FAIL() << "no exception";
    }
    catch (NoxTextureException const& error)
    {
        EXPECT_STREQ(error.GetMessage(), "copy constructor should never be called");
    }
    // This texture is built directly and never went through Create, which has to come before a
    // fill.
    NoxOpenGLTexture uncreated;
    try
    {
        uncreated.SetDataFromImage(LoadImage("Hero.tga"));
        FAIL() << "no exception";
    }
    catch (NoxTextureException const& error)
    {
        EXPECT_STREQ(error.GetMessage(), "You tried to set the data for a texture that hasn't been created");
    }
}

TEST_F(NoxTextureManagerTest, FillingFromAnImageTakesItsNameAndSizeThenRunsTheCallback)
{
    // The callback compares the image name, so the fill must store that name before calling it.
    // Only the background matches and turns to nearest; the hero keeps the linear default.
    NoxTexture::SetFromImageCallback(NearestForBackground);
    NoxTexture* hero = m_Manager.CreateTexture();
    NoxTexture* background = m_Manager.CreateTexture();
    hero->SetDataFromImage(LoadImage("Hero.tga"));
    background->SetDataFromImage(LoadImage("Background.tga"));

    EXPECT_TRUE(hero->GetImageFileName() == "Hero.tga");
    EXPECT_EQ(hero->GetDimesion().GetX(), 3.0f);
    EXPECT_EQ(hero->GetDimesion().GetY(), 2.0f);
    EXPECT_EQ(hero->GetMipMapMethod(), MIPMAP_LINEAR);
    EXPECT_EQ(background->GetMipMapMethod(), MIPMAP_NEAREST);

    // A pass that takes the texture takes its filter for both units.
    NoxPass pass;
    pass.SetTextureUnit(NOX_TEXTURE_UNIT_1, background);
    EXPECT_EQ(pass.GetMipMapMethod(), MIPMAP_NEAREST);
}

// No OpenGL context exists in these tests: the OpenGL calls do nothing, the names and their context
// generation are what is looked at. A mode change that replaces the context is told as a failed one.
TEST_F(NoxTextureManagerTest, AnOpenGLTextureFilledWhileLoadingIsNotFilledAgainAfterwards)
{
    TypedRenderer gl(NOX_RENDERER_OPENGL);
    gl.SetFileManager(&m_Files);
    // The flag must be up before the fill, since the case is about an upload made during loading.
    gl.SetIsLoading(true);
    NoxTextureManager manager(&gl);
    NoxTexture::SetFromImageCallback(RecordFill);
    auto* texture = dynamic_cast<NoxOpenGLTexture*>(manager.CreateTexture());
    ASSERT_NE(texture, nullptr);
    texture->SetDataFromImage(LoadImage("Hero.tga"));
    EXPECT_TRUE(texture->GetImageFileName() == "Hero.tga");
    EXPECT_EQ(texture->GetDimesion().GetX(), 3.0f);
    EXPECT_FALSE(texture->LacksPixels()) << "uploaded at once";

    gl.SetIsLoading(false);
    // The reload after loading looks for textures that lack pixels. This one has them, so the log
    // holds one name and not two.
    manager.ReloadTextures();
    EXPECT_EQ(g_Filled, std::vector<std::string>{"Hero.tga"}) << "read once";
}

TEST_F(NoxTextureManagerTest, MipMapLevelRequestsOutsideOneToEightAreRefused)
{
    NoxOpenGLTexture texture;
    NoxTGAImageFile* image = LoadImage("Hero.tga");
    // 0 and 9 lie just outside the range at either end. A valid level count is still refused if
    // the image is null or was never loaded.
    EXPECT_FALSE(texture.CreateMiMapLevels(0, image));
    EXPECT_FALSE(texture.CreateMiMapLevels(9, image));
    EXPECT_FALSE(texture.CreateMiMapLevels(1, nullptr));
    NoxTGAImageFile empty;
    EXPECT_FALSE(texture.CreateMiMapLevels(1, &empty));
}

TEST_F(NoxTextureManagerTest, ReloadFillsOnlyTexturesWhoseContextWasReplacedAndReleasesTheImages)
{
    TypedRenderer gl(NOX_RENDERER_OPENGL);
    gl.SetFileManager(&m_Files);
    NoxTextureManager manager(&gl);
    NoxTexture* hero = manager.CreateTexture();
    NoxTexture* background = manager.CreateTexture();
    NoxTexture* neverFilled = manager.CreateTexture();
    hero->SetDataFromImage(LoadImage("Hero.tga"));
    background->SetDataFromImage(LoadImage("Background.tga"));
    // One image is still registered, one is not: both go after the reload.
    m_Files.DeleteNoxFile(m_Files.GetFile(NoxUnicode("Hero.tga")));
    // Only the background image is left registered. The count of 0 at the end shows that the
    // reload released this one as well as the images it read itself.
    ASSERT_EQ(m_Files.GetFileCount(), 1u);
    // Installed after the first two fills, so the log shows only what a reload reads.
    NoxTexture::SetFromImageCallback(RecordFill);

    // A mode change that kept the context, or a scene loaded: nothing is read again.
    manager.ReloadTextures();
    EXPECT_TRUE(g_Filled.empty());

    // The names made so far now belong to an older context. A texture that once had an image
    // therefore lacks its pixels, while the one that was never filled has nothing to get back.
    NoxGLContext::OnVideoModeSet(false);
    EXPECT_TRUE(hero->LacksPixels());
    EXPECT_FALSE(neverFilled->LacksPixels());
    // The file changes on disk from 3 x 2 to 5 x 1 pixels (5 x 1 x 3 = 15 bytes). A width of 5
    // after the reload proves that the file was read again and no old image reused.
    testfiles::WriteTGA(m_Folder.File("Hero.tga"), 5, 1, 24, std::vector<unsigned char>(15, 10));
    manager.ReloadTextures();
    EXPECT_EQ(g_Filled, (std::vector<std::string>{"Hero.tga", "Background.tga"}));
    EXPECT_EQ(hero->GetDimesion().GetX(), 5.0f);
    EXPECT_TRUE(neverFilled->GetImageFileName() == "");
    EXPECT_EQ(m_Files.GetFileCount(), 0u);

    g_Filled.clear();
    manager.ReloadTextures();
    EXPECT_TRUE(g_Filled.empty()) << "once in the new context";
}

TEST_F(NoxTextureManagerTest, HeadlessTexturesAreNeverReadAgain)
{
    NoxTexture* hero = m_Manager.CreateTexture();
    hero->SetDataFromImage(LoadImage("Hero.tga"));
    NoxTexture::SetFromImageCallback(RecordFill);
    // A plain texture holds nothing in the OpenGL context, so a replaced context gives the reload
    // no reason to read it.
    NoxGLContext::OnVideoModeSet(false);
    m_Manager.ReloadTextures();
    EXPECT_TRUE(g_Filled.empty());
    EXPECT_EQ(m_Manager.FindTexture(NoxUnicode("Hero.tga")), hero);
    EXPECT_EQ(m_Manager.FindTexture(NoxUnicode("Other.tga")), nullptr);
    EXPECT_EQ(m_Manager.FindTexture(NoxUnicode("")), nullptr);
}

TEST_F(NoxTextureManagerTest, ReloadOfAMissingImageRaisesAndLeavesNoFileBehind)
{
    TypedRenderer gl(NOX_RENDERER_OPENGL);
    gl.SetFileManager(&m_Files);
    NoxTextureManager manager(&gl);
    NoxTexture* texture = manager.CreateTexture();
    // A name without a fill is enough for the reload to want the image, with no mode change
    // needed. The read fails, and the file object made for it must not stay registered.
    texture->SetImageFileName(NoxUnicode("Gone.tga"));
    EXPECT_THROW(manager.ReloadTextures(), NoxFileException);
    EXPECT_EQ(m_Files.GetFileCount(), 0u);

    // This renderer was given no file manager, so the reload raises even though the manager has no
    // textures.
    NoxNullRenderer noFiles;
    NoxTextureManager withoutFiles(&noFiles);
    EXPECT_THROW(withoutFiles.ReloadTextures(), NoxTextureException);
}

// While the manager defers, a fill reads only the header: the texture has its name, size and methods at
// once, and its pixels when a pass that holds it is first activated.
TEST_F(NoxTextureManagerTest, ADeferredFillReadsTheHeaderAndThePixelsAtTheFirstDraw)
{
    NoxTexture::SetFromImageCallback(NearestForBackground);
    // Deferring has to be on before the fill: FillFromFile decides then whether to read the header
    // or the pixels.
    m_Manager.SetDeferring(true);
    NoxTexture* background = m_Manager.CreateTexture();
    m_Manager.FillFromFile(background, NoxUnicode("Background.tga"));
    EXPECT_TRUE(background->IsPending());
    EXPECT_TRUE(background->GetImageFileName() == "Background.tga");
    EXPECT_EQ(background->GetDimesion().GetX(), 2.0f);
    EXPECT_EQ(background->GetDimesion().GetY(), 2.0f);
    // The callback has already run on the pending texture, so a pass that takes it before the
    // first draw gets the right filter.
    EXPECT_EQ(background->GetMipMapMethod(), MIPMAP_NEAREST);
    EXPECT_EQ(m_Files.GetFileCount(), 0u);

    // Swapped in only now, so that the log shows the callback running again when the pixels
    // arrive. The second activation must add nothing to it.
    NoxTexture::SetFromImageCallback(RecordFill);
    NoxPass pass;
    pass.SetTextureUnit(NOX_TEXTURE_UNIT_1, background);
    m_Renderer.ActivatePass(&pass);
    EXPECT_FALSE(background->IsPending());
    m_Renderer.ActivatePass(&pass);
    EXPECT_EQ(g_Filled, std::vector<std::string>{"Background.tga"}) << "read once";
    EXPECT_EQ(m_Files.GetFileCount(), 0u) << "the image goes once the texture has it";

    // Not deferring: filled at once.
    m_Manager.SetDeferring(false);
    NoxTexture* hero = m_Manager.CreateTexture();
    m_Manager.FillFromFile(hero, NoxUnicode("Hero.tga"));
    EXPECT_FALSE(hero->IsPending());
    EXPECT_EQ(g_Filled, (std::vector<std::string>{"Background.tga", "Hero.tga"}));
}

TEST_F(NoxTextureManagerTest, PendingTexturesAreFilledInTheOrderTheyWereMadeAndByAReload)
{
    m_Manager.SetDeferring(true);
    // The same file appears twice on purpose: each texture is pending on its own and is filled on
    // its own, even if another one already read that image.
    char const* const names[] = {"Hero.tga", "Background.tga", "Hero.tga"};
    std::vector<NoxTexture*> textures;
    for (char const* name : names)
    {
        textures.push_back(m_Manager.CreateTexture());
        m_Manager.FillFromFile(textures.back(), NoxUnicode(name));
    }
    NoxTexture::SetFromImageCallback(RecordFill);
    // The argument limits how many are filled, and the result is how many still wait: 3 pending, 1
    // filled, 2 left. With none pending, a larger limit fills nothing and returns 0.
    EXPECT_EQ(m_Manager.LoadPending(1), 2u);
    EXPECT_EQ(g_Filled, std::vector<std::string>{"Hero.tga"});
    EXPECT_FALSE(textures[0]->IsPending());
    EXPECT_TRUE(textures[1]->IsPending());
    EXPECT_TRUE(m_Manager.GetDeferring()) << "filling a pending texture leaves the manager deferring";

    // A reload also fills the two that still wait, although the context was never replaced.
    m_Manager.ReloadTextures();
    EXPECT_EQ(g_Filled, (std::vector<std::string>{"Hero.tga", "Background.tga", "Hero.tga"}));
    EXPECT_EQ(m_Manager.LoadPending(5), 0u);
    EXPECT_EQ(g_Filled.size(), 3u);
}

// The header read checks what the pixel read would: a short or missing image is refused at the fill.
TEST_F(NoxTextureManagerTest, ADeferredFillRefusesAnImageShorterThanItsSizeOrMissing)
{
    m_Manager.SetDeferring(true);
    // The header promises 4 x 4 x 4 = 64 bytes but only 16 follow.
    testfiles::WriteTGA(m_Folder.File("Short.tga"), 4, 4, 32, std::vector<unsigned char>(16, 1));
    NoxTexture* texture = m_Manager.CreateTexture();
    EXPECT_THROW(m_Manager.FillFromFile(texture, NoxUnicode("Short.tga")), NoxFileException);
    EXPECT_THROW(m_Manager.FillFromFile(texture, NoxUnicode("Gone.tga")), NoxFileException);
    // A refused fill leaves the texture as it was, neither pending nor named, so no later draw or
    // reload tries the bad file again.
    EXPECT_FALSE(texture->IsPending());
    EXPECT_TRUE(texture->GetImageFileName() == "");
    EXPECT_EQ(m_Files.GetFileCount(), 0u);
}
