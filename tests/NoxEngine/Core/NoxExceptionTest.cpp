/*
 * Checks that an exception carries its type text, message, file and line in the base class, so
 * that they outlive slicing to a base copy. A table builds the classes with and without arguments
 * and reads the values back through such copies. The other tests cover message ownership, the
 * printed report, the throw macro and the file paths recorded for errors raised in engine sources.
 */
#include "NoxAnimationFileCurruptedException.h"
#include "NoxArrayException.h"
#include "NoxCgException.h"
#include "NoxFileException.h"
#include "NoxImportSpriteSetException.h"
#include "NoxInputException.h"
#include "NoxInvalidAnimationException.h"
#include "NoxInvalidMatrixException.h"
#include "NoxInvalidSpriteException.h"
#include "NoxMatrix.h"
#include "NoxMessageException.h"
#include "NoxRendererException.h"
#include "NoxSingletonException.h"
#include "NoxSoundException.h"
#include "NoxStackException.h"
#include "NoxTSingleton.h"
#include "NoxTextureException.h"
#include "NoxTreeNodeException.h"
#include "NoxUnicodeException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(NoxException, CopyCaughtAsBaseKeepsSubclassTypeAndLocation)
{
    try
    {
        throw NoxArrayException("out of bounds", "Array.h", 42);
    }
    catch (NoxException const& caught)
    {
        NoxException e = caught; // the sliced copy the program's entry keeps
        // The type text has to be data in the base part: a virtual override in the subclass would
        // be lost with the slice.
        EXPECT_STREQ(e.GetType(), "Nox Array Exception");
        EXPECT_STREQ(e.GetMessage(), "out of bounds");
        EXPECT_STREQ(e.GetFile(), "Array.h");
        EXPECT_EQ(e.GetLine(), 42);
    }
}

TEST(NoxException, OwnsABuiltMessage)
{
    NoxFileException* e = nullptr;
    {
        std::string name = "Characters.xml";
        // The joined string dies at the end of this statement and name at the closing brace, so
        // the exception must hold its own copy of the characters. The read after the block would
        // otherwise use freed memory.
        e = new NoxFileException("Can't open " + name, __FILE__, __LINE__);
    }
    EXPECT_STREQ(e->GetMessage(), "Can't open Characters.xml");
    delete e;
}

TEST(NoxException, EveryClassHasItsTypeTextAndDefaults)
{
    struct Case
    {
        // The lambdas return the subclass, and std::function converts the result to NoxException;
        // this slicing lets one table hold all the classes.
        std::function<NoxException()> makeDefault;
        std::function<NoxException()> make;
        char const* type;
    };
// Builds one row: a default construction, one with message, file and line, and the expected type
// text. It is a macro because a class name can't be stored as a value in the table.
#define NOX_CASE(C, text) {[] { return C(); }, [] { return C("m", "f.cpp", 7); }, text}
    Case cases[] = {
        NOX_CASE(NoxException, "Nox Exception"),
        NOX_CASE(NoxAnimationFileCurruptedException, "Nox Animation File Currupted Exception"),
        NOX_CASE(NoxArrayException, "Nox Array Exception"),
        NOX_CASE(NoxCgException, "Nox Cg Exception"),
        NOX_CASE(NoxFileException, "Nox File Exception"),
        NOX_CASE(NoxImportSpriteSetException, "Nox Import Sprite Set Exception"),
        NOX_CASE(NoxInputException, "Nox Input Exception"),
        NOX_CASE(NoxInvalidAnimationException, "Nox Invalid Animation Exception"),
        NOX_CASE(NoxInvalidMatrixException, "Nox Invalid Matrix Exception"),
        NOX_CASE(NoxInvalidSpriteException, "Nox Invalid Sprite Exception"),
        NOX_CASE(NoxMessageException, "Nox Message Exception"),
        NOX_CASE(NoxRendererException, "Nox Renderer Exception"),
        NOX_CASE(NoxSingletonException, "Nox Singleton Exception"),
        NOX_CASE(NoxSoundException, "Nox Sound Exception"),
        NOX_CASE(NoxStackException, "Nox Stack Exception"),
        NOX_CASE(NoxTextureException, "Nox Texture Exception"),
        NOX_CASE(NoxTreeNodeException, "Nox Tree Node Exception"),
        NOX_CASE(NoxUnicodeException, "Nox Unicode Exception"),
    };
#undef NOX_CASE
    for (Case const& c : cases)
    {
        NoxException d = c.makeDefault();
        EXPECT_STREQ(d.GetType(), c.type);
        // The defaults are empty strings, not null, so the texts can be printed without a check; a
        // line of -1 means that none was given.
        EXPECT_STREQ(d.GetMessage(), "");
        EXPECT_STREQ(d.GetFile(), "");
        EXPECT_EQ(d.GetLine(), -1);
        NoxException e = c.make();
        EXPECT_STREQ(e.GetType(), c.type);
        EXPECT_STREQ(e.GetMessage(), "m");
        EXPECT_EQ(e.GetLine(), 7);
    }
}

TEST(NoxException, ReportWritesTypeMessageAndPlaceToStandardError)
{
    NoxSoundException e("Open AL error", "NoxSoundManager.cpp", 12);
    // Capturing must begin before Report writes; fetching the text ends it and restores the
    // stream.
    testing::internal::CaptureStderr();
    e.Report();
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "Nox Sound Exception: Open AL error (NoxSoundManager.cpp:12)\n");
}

TEST(NoxException, ThrowMacroRecordsThisPlace)
{
    // Without this flag the test would pass if the macro threw nothing.
    bool caught = false;
    try
    {
        NOX_THROW(NoxInputException, "bad key");
    }
    catch (NoxInputException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "bad key");
        // The macro has to expand __FILE__ where it is used. Comparing as std::string checks the
        // characters, not the pointers.
        EXPECT_EQ(std::string(e.GetFile()), __FILE__);
        EXPECT_GT(e.GetLine(), 0);
        caught = true;
    }
    EXPECT_TRUE(caught);
}

TEST(NoxException, TheSourceIsNamedByItsPathInTheProject)
{
    // A type of its own for the singleton template, so no other test can have created the instance
    // and GetInstance has to throw.
    struct NeverCreated
    {
    };
    struct Case
    {
        std::function<void()> raise;
        char const* file;
    };
    // The third row passes __FILE__ unchanged, so the build itself must make it expand to a path
    // relative to the project root. The first row throws because a 2 by 2 matrix has no element
    // (3, 1).
    Case const cases[] = {
        {[] { NoxMatrix(2, 2).Get(3, 1); }, "NoxEngine/src/Math/NoxMatrix.cpp"},
        {[] { NoxTSingleton<NeverCreated>::GetInstance(); }, "NoxEngine/template/NoxTSingleton.h"},
        {[] { throw NoxFileException("here", __FILE__, __LINE__); },
         "tests/NoxEngine/Core/NoxExceptionTest.cpp"},
    };
    for (Case const& c : cases)
    {
        try
        {
            c.raise();
            // Reached only if raise returned normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.file << " raised nothing";
        }
        catch (NoxException const& e)
        {
            EXPECT_STREQ(e.GetFile(), c.file);
        }
    }
}
