#pragma once

#include "NoxArchiveRecord.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Small helpers for tests that read and write files.
namespace testfiles
{
inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

inline void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// The whole file (nothing when it cannot be read), read in blocks: a character at a time took seconds for the
// shipped data's pictures and sounds in an unoptimised sanitized build.
template <class Bytes> Bytes ReadAll(const std::string& path)
{
    Bytes bytes;
    std::ifstream in(path, std::ios::binary);
    char block[1 << 16];
    while (in.read(block, sizeof(block)) || in.gcount() > 0)
        bytes.insert(bytes.end(), block, block + in.gcount());
    return bytes;
}

inline std::vector<unsigned char> ReadBytes(const std::string& path)
{
    return ReadAll<std::vector<unsigned char>>(path);
}

inline std::string ReadText(const std::string& path)
{
    return ReadAll<std::string>(path);
}

// How many times the part stands in the text (overlapping places counted).
inline int CountOf(const std::string& text, const std::string& part)
{
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

inline void PutLE16(std::vector<unsigned char>& bytes, unsigned int value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

inline void PutLE32(std::vector<unsigned char>& bytes, unsigned long value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void PutText(std::vector<unsigned char>& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Names of the entries of a folder, hidden ones included, in name order.
inline std::vector<std::string> ListFolder(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A line of the list of files the game wrote in a folder (NoxFileManager::kWrittenList): the copy's name as
// it is spelled there, and what the game wrote into it.
inline std::string WrittenLine(const std::string& name, const std::string& content)
{
    return name + "\t" + NoxFileFingerprint::Of(content.data(), content.size()).ToText() + "\n";
}

// A data folder at `to` that reads as `from`: a link to each of its entries but the hidden ones, and a copy
// of those `copied` names (what a copy holds is what the game goes by, never its time). Files a test or the
// game writes there (the game writes through a new file renamed over the old) leave `from` as it was, for the
// tests that read it meanwhile.
template <class Copied>
void MirrorFolder(const std::filesystem::path& from, const std::filesystem::path& to, Copied copied)
{
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
    {
        const std::string name = entry.path().filename().string();
        if (name[0] == '.')
            continue;
        if (!copied(name))
        {
            fs::create_symlink(entry.path(), to / name);
            continue;
        }
        fs::copy_file(entry.path(), to / name);
    }
}

// An archive (".vbf") holding the given entries back to back, as the archive writer lays them out, and no
// more.
inline std::vector<unsigned char>
MakeBareArchive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<unsigned char> bytes;
    PutLE32(bytes, entries.size());
    unsigned long offset = 4 + 4 * entries.size();
    for (const auto& entry : entries)
    {
        PutLE32(bytes, offset);
        offset += 8 + entry.first.size() + entry.second.size();
    }
    for (const auto& entry : entries)
    {
        PutLE32(bytes, entry.second.size());
        PutLE32(bytes, entry.first.size());
        PutText(bytes, entry.first);
        PutText(bytes, entry.second);
    }
    return bytes;
}

// The record of those entries as the packer writes it (NoxArchiveRecord), no copy beside vouched for.
inline std::string RecordOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    NoxArchiveRecord record;
    for (const auto& entry : entries)
    {
        NoxArchiveRecord::Entry recorded;
        recorded.m_Content = NoxFileFingerprint::Of(entry.second.data(), entry.second.size());
        recorded.m_Pieces = NoxArchiveRecord::PiecesOf(entry.second.data(), entry.second.size());
        record.Add(entry.first, recorded);
    }
    return record.ToText();
}

// An archive of those entries as the packer lays it out: the entries, then the record of them. Entries that
// give a record of their own (NoxArchiveRecord::ENTRY_NAME) are laid out as given.
inline std::vector<unsigned char> MakeArchive(std::vector<std::pair<std::string, std::string>> entries)
{
    const bool recorded =
        std::any_of(entries.begin(), entries.end(),
                    [](const auto& entry) { return entry.first == NoxArchiveRecord::ENTRY_NAME; });
    if (!recorded)
        entries.emplace_back(NoxArchiveRecord::ENTRY_NAME, RecordOf(entries));
    return MakeBareArchive(entries);
}

// The archive with its table's last slot (the record's, as the packer lays it out) moved first, the entries'
// slots after it in their order; the bytes the slots lead to stay where they are.
inline std::vector<unsigned char> WithLastSlotFirst(std::vector<unsigned char> bytes)
{
    const size_t count = static_cast<size_t>(bytes[0]) | static_cast<size_t>(bytes[1]) << 8 |
                         static_cast<size_t>(bytes[2]) << 16 | static_cast<size_t>(bytes[3]) << 24;
    std::rotate(bytes.begin() + 4, bytes.begin() + 4 + 4 * (count - 1), bytes.begin() + 4 + 4 * count);
    return bytes;
}

// The message of the exception of that type thrown by the call, or a note that none was thrown.
template <typename Exception, typename Call> std::string MessageOf(Call call)
{
    try
    {
        call();
    }
    catch (const Exception& e)
    {
        return e.GetMessage();
    }
    return "<no exception>";
}

// Makes the folder the working folder for the lifetime of the object.
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder(const std::filesystem::path& folder)
        : m_Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_Previous, ignored);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path m_Previous;
};
} // namespace testfiles
