#include "NoxDisplayModes.h"

#include "NoxVideoSubsystem.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace
{
// Keeps SDL's video subsystem running for one question, and stops it again when it started it. A
// program that asks more than once starts the subsystem itself first (NoxVideoSubsystem).
class VideoQuery
{
public:
    VideoQuery() : m_Started(false), m_Ready(SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        std::string error;
        if (!m_Ready)
            m_Ready = m_Started = NoxVideoSubsystem::TryStart(error);
    }
    ~VideoQuery()
    {
        if (m_Started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoQuery(VideoQuery const&) = delete;
    VideoQuery& operator=(VideoQuery const&) = delete;

    bool IsReady() const { return m_Ready; }

private:
    bool m_Started;
    bool m_Ready;
};
} // namespace

bool NoxDisplayModes::GetDesktopMode(Mode& mode)
{
    VideoQuery video;
    if (!video.IsReady())
        return false;
    SDL_VideoInfo const* info = SDL_GetVideoInfo();
    if (info == nullptr || info->current_w <= 0 || info->current_h <= 0)
        return false;
    mode.width = static_cast<unsigned int>(info->current_w);
    mode.height = static_cast<unsigned int>(info->current_h);
    return true;
}

std::vector<NoxDisplayModes::Mode> NoxDisplayModes::ListModes()
{
    std::vector<Mode> modes;
    VideoQuery video;
    if (!video.IsReady())
        return modes;
    SDL_Rect** rects = SDL_ListModes(nullptr, SDL_OPENGL | SDL_FULLSCREEN);
    // Null: no mode; all bits set: any size goes, which names no mode either.
    if (rects == nullptr || rects == reinterpret_cast<SDL_Rect**>(-1))
        return modes;
    for (SDL_Rect** rect = rects; *rect != nullptr; ++rect)
    {
        Mode mode;
        mode.width = (*rect)->w;
        mode.height = (*rect)->h;
        modes.push_back(mode);
    }
    return Arrange(modes);
}

std::vector<NoxDisplayModes::Mode> NoxDisplayModes::Arrange(std::vector<Mode> const& modes)
{
    std::vector<Mode> landscape;
    for (Mode const& mode : modes)
        if (mode.width != 0 && mode.height != 0 && mode.width >= mode.height)
            landscape.push_back(mode);
    std::stable_sort(landscape.begin(), landscape.end(), [](Mode const& a, Mode const& b) {
        return a.width != b.width ? a.width > b.width : a.height > b.height;
    });
    return landscape;
}
