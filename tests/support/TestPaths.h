#pragma once

#include <string>

// Where the tests find the source tree, the generated data set and the programs.
namespace testpaths
{
inline std::string SourceDir() { return NOX_TEST_SOURCE_DIR; }
inline std::string DataDir() { return NOX_TEST_DATA_DIR; }
inline std::string BinDir() { return NOX_TEST_BIN_DIR; }
inline std::string Fixture(const std::string& name) { return SourceDir() + "/tests/fixtures/" + name; }
} // namespace testpaths
