// The game's files are compiled in batches (UNITY_BUILD in game/CMakeLists.txt): the files of one batch make
// one unit, where their file-local names (an anonymous namespace's, a static's, a namespace's constant) meet.
// Which files share a batch changes whenever a file is added before them, so a name two files define builds
// today and stops a later build with "redefinition"; this finds it at once, naming both files.
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
bool IsWordStart(char c)
{
    // char may be signed, and the cctype functions take no negative value but EOF, hence the cast
    // before each call.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsWordPart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Numbers fail this test, since they start with a digit.
bool IsWord(std::string const& token)
{
    return !token.empty() && IsWordStart(token[0]);
}

// The text without comments, preprocessor lines and the contents of literals (a literal stays as its quotes).
std::string Code(std::string const& text)
{
    // One pass with i as the reading position: each branch takes off a whole construct and
    // continues, and what no branch takes is copied. An unclosed construct runs to the end of the
    // text. Literals lose their contents because a brace in "a { b" would otherwise open a scope
    // in LocalNames that nothing closes, and the names after it would be lost.
    std::string code;
    size_t i = 0;
    bool lineStart = true;
    while (i < text.size())
    {
        char const c = text[i];
        if (text.compare(i, 2, "//") == 0)
        {
            i = text.find('\n', i);
            i = i == std::string::npos ? text.size() : i;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0)
        {
            size_t const end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            // The space keeps the words on both sides of the comment apart.
            code += ' ';
            continue;
        }
        // A macro's body could hold unbalanced braces or half a declaration. The newline that ends
        // the directive is left in place, so the copying below sets lineStart again; one behind a
        // backslash does not end it.
        if (c == '#' && lineStart)
        {
            // Up to the end of the line, with its continuations.
            while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\'))
                ++i;
            continue;
        }
        // Comes before the plain quotes, because a raw string has no escapes and may hold quotes
        // itself. The delimiter is read up to the "(": for R"x(a)x" it is x, and the search is for
        // )x". An R that ends a longer word does not count.
        if (c == 'R' && text.compare(i, 2, "R\"") == 0 && (i == 0 || !IsWordPart(text[i - 1])))
        {
            size_t const open = text.find('(', i);
            std::string const close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            size_t const end = text.find(close, open);
            i = end == std::string::npos ? text.size() : end + close.size();
            code += "\"\"";
            continue;
        }
        // A quote between two digits parts a number.
        bool const separator =
            c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0 &&
            i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0;
        // In 1'000 the quote has a digit on both sides and is copied. Taken for a literal, it
        // would swallow the code up to the next single quote.
        if (c == '"' || (c == '\'' && !separator))
        {
            // A backslash steps over two characters, so an escaped quote does not end the literal.
            size_t j = i + 1;
            while (j < text.size() && text[j] != c)
                j += text[j] == '\\' ? 2 : 1;
            code += c;
            code += c;
            i = j + 1;
            lineStart = false;
            continue;
        }
        if (c == '\n')
            lineStart = true;
        else if (c != ' ' && c != '\t')
            lineStart = false;
        code += c;
        ++i;
    }
    return code;
}

// Words, numbers, "::" and single characters.
std::vector<std::string> Tokens(std::string const& code)
{
    // A token that starts with a digit also takes points and quotes, so 2.0f and 1'000 are one
    // token each. "::" is kept whole because Declare and Parameters look for it in front of a
    // name. A closing ">>" comes out as two tokens, which lets the depth counts there close nested
    // template arguments one by one.
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < code.size())
    {
        char const c = code[i];
        size_t j = i + 1;
        if (std::isspace(static_cast<unsigned char>(c)) != 0)
        {
            ++i;
            continue;
        }
        if (IsWordPart(c))
            while (j < code.size() &&
                   (IsWordPart(code[j]) || (std::isdigit(static_cast<unsigned char>(c)) != 0 &&
                                            (code[j] == '.' || code[j] == '\''))))
                ++j;
        else if (code.compare(i, 2, "::") == 0)
            j = i + 2;
        tokens.push_back(code.substr(i, j - i));
        i = j;
    }
    return tokens;
}

// Words that cannot be the declared name. Declare passes over them when it looks for the name, and
// Parameters uses them to see that "unsigned int" has no parameter name to cut off.
std::set<std::string> const kNotNames = {
    "const",   "constexpr", "static", "inline", "volatile", "unsigned", "signed",   "int",
    "float",   "double",    "char",   "bool",   "void",     "long",     "short",    "auto",
    "mutable", "typename",  "struct", "class",  "enum",     "union",    "noexcept", "thread_local"};

// A name a file gives its own: its namespace (named ones only) and name, and a function's parameter types.
// Two functions of one name are overloads when their types differ.
struct Local
{
    std::string name;
    bool function;
    // Empty for whatever is no function and also for a function without parameters; the flag above
    // tells them apart.
    std::string parameters;
};

class LocalNames
{
public:
    // Keeps a reference, so the tokens must outlive this object. The walk runs here, once, and
    // Names only reads what it collected.
    explicit LocalNames(std::vector<std::string> const& tokens) : m_Tokens(tokens) { Walk(); }

    // Without the declarations of functions the file defines.
    std::vector<Local> Names() const
    {
        // A prototype such as "void Declared(int);" is recorded like a variable, without
        // parameters, and would clash with another file's Declared(long). It is dropped only here,
        // after the walk, because the definition may come later in the file.
        std::vector<Local> names;
        for (Local const& local : m_Names)
            if (local.function || m_Functions.count(local.name) == 0)
                names.push_back(local);
        return names;
    }

private:
    enum class Scope
    {
        Anonymous,
        Named,
        Other,
    };

    void Walk()
    {
        // Collects the tokens since the last ";", "{" or "}" at namespace scope. "struct Row { int
        // a; };" gives Declare first "struct Row" with its brace; the body is then passed over,
        // and the closing ";" brings an empty declaration, which Declare ignores.
        std::vector<std::string> declaration;
        for (size_t i = 0; i < m_Tokens.size(); ++i)
        {
            std::string const& token = m_Tokens[i];
            bool const atNamespaceScope =
                std::all_of(m_Scopes.begin(), m_Scopes.end(), [](Scope s) { return s != Scope::Other; });
            if (!atNamespaceScope)
            {
                // Inside a body or an initialiser only the braces matter: they tell when namespace
                // scope is reached again.
                if (token == "{")
                    Open(Scope::Other, "");
                else if (token == "}")
                    Close();
                continue;
            }
            // The name is joined from its tokens, so "A::B" becomes one scope closed by one brace.
            // An alias opens no scope and is skipped up to its ";".
            if (token == "namespace" &&
                (declaration.empty() || declaration == std::vector<std::string>{"inline"}))
            {
                std::string name;
                size_t j = i + 1;
                for (; j < m_Tokens.size() && m_Tokens[j] != "{" && m_Tokens[j] != ";" && m_Tokens[j] != "=";
                     ++j)
                    name += m_Tokens[j];
                if (j < m_Tokens.size() && m_Tokens[j] == "{")
                    Open(name.empty() ? Scope::Anonymous : Scope::Named, name);
                else
                    while (j < m_Tokens.size() && m_Tokens[j] != ";")
                        ++j;
                // Stands on the "{" or ";" already dealt with; the loop's own step passes it, so
                // the brace is not opened twice.
                i = j;
                declaration.clear();
                continue;
            }
            if (token == "{" || token == ";")
            {
                Declare(declaration, token == "{");
                declaration.clear();
                if (token == "{")
                    Open(Scope::Other, "");
                continue;
            }
            if (token == "}")
            {
                Close();
                declaration.clear();
                continue;
            }
            declaration.push_back(token);
        }
    }

    void Open(Scope scope, std::string const& name)
    {
        // Both stacks grow and shrink together. Scopes without a name push an empty one, which
        // Qualified leaves out: kReach in an anonymous namespace inside BrOther becomes
        // "BrOther::kReach".
        m_Scopes.push_back(scope);
        m_Path.push_back(name);
    }

    void Close()
    {
        // A surplus "}" is ignored, as popping an empty vector is undefined.
        if (m_Scopes.empty())
            return;
        m_Scopes.pop_back();
        m_Path.pop_back();
    }

    std::string Qualified(std::string const& name) const
    {
        std::string qualified;
        for (std::string const& part : m_Path)
            if (!part.empty())
                qualified += part + "::";
        return qualified + name;
    }

    // A declaration at namespace scope, up to its ";" or its "{" (a body, an initialiser's braces).
    void Declare(std::vector<std::string> d, bool braced)
    {
        // Attributes and a template's head come off.
        while (d.size() > 1 && d[0] == "[" && d[1] == "[")
        {
            auto const end = std::find(d.begin(), d.end(), "]");
            d.erase(d.begin(), end == d.end() ? d.end() : std::min(d.end(), end + 2));
        }
        if (!d.empty() && d[0] == "template")
        {
            int depth = 0;
            size_t j = 1;
            for (; j < d.size(); ++j)
            {
                // Counts angle brackets to find the end of the head, so that "template <typename
                // T> float Show" goes on as "float Show".
                depth += d[j] == "<" ? 1 : d[j] == ">" ? -1 : 0;
                if (depth == 0)
                    break;
            }
            d.erase(d.begin(), d.begin() + static_cast<long>(std::min(j + 1, d.size())));
        }
        if (d.empty() || d[0] == "static_assert" || d[0] == "extern" || d[0] == "friend" ||
            std::find(d.begin(), d.end(), "operator") != d.end())
            return;
        // Looks at every open scope, not just the innermost: a named namespace inside an anonymous
        // one is local to the file as well.
        bool const anonymous =
            std::find(m_Scopes.begin(), m_Scopes.end(), Scope::Anonymous) != m_Scopes.end();
        if (d[0] == "struct" || d[0] == "class" || d[0] == "union" || d[0] == "enum")
        {
            size_t j = 1;
            if (d[0] == "enum" && j < d.size() && (d[j] == "class" || d[j] == "struct"))
                ++j;
            // A declaration alone adds nothing; a type outside an anonymous namespace is the program's.
            if (braced && anonymous && j < d.size() && IsWord(d[j]))
                Add(d[j]);
            return;
        }
        if (d[0] == "using")
        {
            // Only an alias has "=" as its third token; "using namespace" and "using A::B" add
            // nothing.
            if (anonymous && d.size() > 2 && d[2] == "=")
                Add(d[1]);
            return;
        }
        if (d[0] == "typedef")
        {
            auto const last =
                std::find_if(d.rbegin(), d.rend(), [](std::string const& t) { return IsWord(t); });
            if (anonymous && last != d.rend())
                Add(*last);
            return;
        }
        // A function or a variable: the name is the last word before the first "(", "=", "[" or "{".
        std::string name;
        size_t stop = 0;
        int angles = 0;
        bool objectConst = false; // the object itself, not what it points at
        bool isConstexpr = false;
        bool isStatic = false;
        for (; stop < d.size(); ++stop)
        {
            std::string const& t = d[stop];
            // Template arguments are passed over: in "std::vector<Row> const& Rows()" the words
            // std, vector and Rows overwrite name in turn, Row does not, and Rows remains when the
            // "(" stops the loop.
            angles += t == "<" ? 1 : t == ">" ? -1 : 0;
            if (angles > 0)
                continue;
            if (t == "(" || t == "=" || t == "[" || t == "{")
                break;
            isStatic = isStatic || t == "static";
            isConstexpr = isConstexpr || t == "constexpr";
            // "char const* const kText" ends with objectConst true and is the file's own. "char
            // const* kShared" ends with it false: the pointer can change, and the name belongs to
            // the whole program.
            if (t == "const")
                objectConst = true;
            else if (t == "*" || t == "&")
                objectConst = false; // what follows is the pointer's own
            if (IsWord(t) && kNotNames.count(t) == 0)
                name = t;
        }
        // A qualified name defines what a header declared (a member, a namespace's function).
        if (name.empty() || stop < 2 || d[stop - 2] == "::")
            return;
        // A "(" without a body is a prototype or an initial value, as in "int const kReach(3);",
        // and goes on as a variable.
        bool const function = stop < d.size() && d[stop] == "(" && braced;
        if (function)
        {
            if (anonymous || isStatic)
            {
                m_Functions.insert(Qualified(name));
                m_Names.push_back({Qualified(name), true, Parameters(d, stop)});
            }
            return;
        }
        // A namespace's constant is the file's own, as is a static.
        bool const constant = isConstexpr || objectConst;
        // An inline constant is one object shared by the whole program, so it does not count
        // unless it is static or in an anonymous namespace.
        if (anonymous || isStatic || (constant && std::find(d.begin(), d.end(), "inline") == d.end()))
            Add(name);
    }

    // The parameters' types, without their names and default values: "int, NoxUnicode const &".
    static std::string Parameters(std::vector<std::string> const& d, size_t open)
    {
        // For "(int const& n = 2, std::string const&)" the opening bracket is not stored, the "="
        // drops everything up to the next comma at depth 1, and the name n comes off below. The
        // result equals that of "(int const& value, std::string const& text)". Commas inside
        // template arguments stand at depth 2 and split nothing.
        std::vector<std::vector<std::string>> parameters(1);
        int depth = 0;
        bool defaultValue = false;
        for (size_t j = open; j < d.size(); ++j)
        {
            std::string const& t = d[j];
            bool const opens = t == "(" || t == "<" || t == "[" || t == "{";
            bool const closes = t == ")" || t == ">" || t == "]" || t == "}";
            depth += opens ? 1 : closes ? -1 : 0;
            if (depth == 0)
                break;
            if (depth == 1 && t == ",")
            {
                parameters.emplace_back();
                defaultValue = false;
            }
            else if (depth == 1 && t == "=")
                defaultValue = true;
            else if (!defaultValue && !(depth == 1 && opens))
                parameters.back().push_back(t);
        }
        std::string types;
        for (std::vector<std::string>& parameter : parameters)
        {
            size_t const n = parameter.size();
            // The last word is a name only if something stands before it and it is neither a type
            // keyword nor the end of a qualified type: "std::string" without a name stays whole.
            if (n > 1 && IsWord(parameter[n - 1]) && kNotNames.count(parameter[n - 1]) == 0 &&
                parameter[n - 2] != "::")
                parameter.pop_back();
            if (parameter == std::vector<std::string>{"void"})
                parameter.clear();
            for (std::string const& t : parameter)
                types += t + " ";
            types += ",";
        }
        // Each parameter ends with a comma, so "()" and "(void)" both leave a lone one, which
        // becomes the empty string.
        return types == "," ? "" : types;
    }

    void Add(std::string const& name) { m_Names.push_back({Qualified(name), false, ""}); }

    std::vector<std::string> const& m_Tokens;
    std::vector<Scope> m_Scopes;
    std::vector<std::string> m_Path;
    std::vector<Local> m_Names;
    std::set<std::string> m_Functions;
};

std::vector<Local> FileLocalNames(std::string const& text)
{
    // Needs a variable of its own, because LocalNames refers to it.
    std::vector<std::string> const tokens = Tokens(Code(text));
    return LocalNames(tokens).Names();
}

struct Clash
{
    std::string name;
    std::string first;
    std::string second;
};

// Names two of the files both define (a function only with the same parameter types), with the two files.
std::vector<Clash> Clashes(std::map<std::string, std::string> const& files)
{
    std::map<std::string, std::vector<std::pair<std::string, Local>>> where; // name: file, what it is
    // The map is walked in the order of the paths, so a clash's first file always sorts before its
    // second.
    for (auto const& [file, text] : files)
        for (Local const& local : FileLocalNames(text))
            where[local.name].emplace_back(file, local);
    std::vector<Clash> clashes;
    for (auto const& [name, places] : where)
        for (size_t a = 0; a < places.size(); ++a)
            for (size_t b = a + 1; b < places.size(); ++b)
            {
                Local const& one = places[a].second;
                Local const& other = places[b].second;
                // Return types are not compared, as functions cannot differ in them alone: "int
                // Counter(int, int)" and "void Counter(int, int)" clash. A function and a
                // non-function of one name clash whatever the parameters.
                bool const overloads = one.function && other.function && one.parameters != other.parameters;
                if (places[a].first != places[b].first && !overloads)
                {
                    Clash clash{name, places[a].first, places[b].first};
                    // One report for each name and second file is enough: if a, b and c all define
                    // a name, a-b and a-c are listed, and b-c is left out.
                    bool const known = std::any_of(clashes.begin(), clashes.end(), [&](Clash const& c)
                                                   { return c.name == clash.name && c.second == clash.second; });
                    if (!known)
                        clashes.push_back(clash);
                }
            }
    return clashes;
}

std::string Describe(Clash const& clash)
{
    return clash.name + ": file-local in " + clash.first + " and in " + clash.second +
           "; the build compiles the game's files in batches (UNITY_BUILD_BATCH_SIZE in "
           "game/CMakeLists.txt), and "
           "two files of one batch cannot both define it: rename one";
}
} // namespace

// What counts as a file's own name and what as two files' clash, on small files.
TEST(BrUnityBatches, FileLocalNamesAndTheirClashesAreFound)
{
    // The files also test the reading: kText and kQuote hold braces inside literals, kCount a
    // digit separator, and a.cpp declares Declared in one namespace block and defines it in a
    // later one.
    std::map<std::string, std::string> const files = {
        {"a.cpp", "#include \"x.h\"\n"
                  "namespace\n{\n"
                  "// float Commented() {}\n"
                  "constexpr float kReach = 2.0f; // units\n"
                  "struct Row\n{\n    int a;\n};\n"
                  "std::vector<Row> const& Rows() { static std::vector<Row> r = {{1}}; return r; }\n"
                  "float Show(double value) { return value > 1.0 ? 1.0f : 0.0f; }\n"
                  "void Declared(int);\n"
                  "char const* const kText = \"a { b\";\n"
                  "} // namespace\n"
                  "static int Counter(int a, int b) { return a + b; }\n"
                  "unsigned long const BrA::m_TypeID = 1;\n"
                  "namespace BrNames\n{\nconstexpr char const* TYPE = \"A\";\n}\n"
                  "void BrA::Run() { int kReach = 1; (void)kReach; }\n"
                  "namespace\n{\nvoid Declared(int value) { (void)value; }\n}\n"},
        {"b.cpp", "namespace\n{\n"
                  "int const kReach(3);\n"
                  "using Row = BrB::Row;\n"
                  "std::vector<int> Rows() { return {}; }\n"
                  "void Show(BrGameAsset* sign, bool shown) { sign->SetRender(shown); }\n"
                  "void Declared(long value) { (void)value; }\n"
                  "int Twice(int const& n = 2, std::string const&) { return n; }\n"
                  "int const kCount = 1'000;\n"
                  "}\n"
                  "int Sum(int a, int b) { return a - b; }\n"
                  "namespace BrNames\n{\nconstexpr char const* TYPE = \"B\";\n}\n"
                  "char const* kShared = \"b\";\n"},
        {"c.cpp",
         "namespace BrOther\n{\nnamespace\n{\nconstexpr float kReach = 1.0f;\n}\n}\n"
         "static void Counter(int a, int b) { (void)a; (void)b; }\n"
         "char const* kShared = \"c\";\n"
         "int Sum(int a, int b) { return a + b; }\n"
         "namespace\n{\nchar const kQuote = '{';\nint const kCount = 2;\n"
         "int Twice(int const& value, std::string const& text) { return value + int(text.size()); }\n}\n"
         "unsigned long const BrC::m_TypeID = 1;\n"},
    };
    std::vector<std::string> found;
    for (Clash const& clash : Clashes(files))
        found.push_back(clash.name + " " + clash.first + " " + clash.second);
    // Not: Show and Declared (overloads), a member's or a function's locals, the classes' m_TypeID, Sum and
    // kShared (the program's: the linker's to refuse), BrOther's kReach (another namespace).
    std::vector<std::string> const expected = {"BrNames::TYPE a.cpp b.cpp", "Counter a.cpp c.cpp",
                                               "Row a.cpp b.cpp",           "Rows a.cpp b.cpp",
                                               "Twice b.cpp c.cpp",         "kCount b.cpp c.cpp",
                                               "kReach a.cpp b.cpp"};
    // Compares the whole list, so a clash too many fails as well. The order is the map's, by name,
    // with capitals before small letters.
    EXPECT_EQ(found, expected);
}

TEST(BrUnityBatches, NoFileLocalNameIsDefinedInTwoFilesOfTheGame)
{
    namespace fs = std::filesystem;
    fs::path const root = testpaths::SourceDir();
    std::map<std::string, std::string> files;
    // The keys are paths relative to the root with forward slashes, so the messages read the same
    // on each platform.
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator(root / "game" / "src"))
        if (entry.is_regular_file() && entry.path().extension() == ".cpp")
            files[fs::relative(entry.path(), root).generic_string()] =
                testfiles::ReadText(entry.path().string());
    // With a wrong directory or too few files found, the loop below could report nothing and the
    // test would pass without having checked the game.
    ASSERT_GT(files.size(), 100u);
    // ADD_FAILURE does not end the test, so one run lists all the clashes.
    for (Clash const& clash : Clashes(files))
        ADD_FAILURE() << Describe(clash);
}
