// Main-thread CPU time per frame for N animated sprites at 1920x1080, drawn through the engine (animation
// players, sprite meshes, their coloured-texture material and GLSL pass, the renderer's matrices) and, as
// the anchor, the same quads with raw immediate-mode OpenGL in one batch (fixed function, one glBegin per
// texture: the first half of the sprites walk, the second half idle, each animation on a sheet of its own).
// A second anchor draws the raw quads with a matrix and a glBegin each, as a naive renderer does;
// against it the bench compares frames per second of the whole process's CPU (llvmpipe's threads included).
// Needs an X server with GLX, so run it under Xvfb:
//   LIBGL_ALWAYS_SOFTWARE=1 tests/with-xvfb.sh build/release/bin/bench_SpriteDraw [CPU seconds per sample] [sprite scale] [rounds] [cpu]
// CPU time, not wall clock, so a busy machine moves the figures less; the main thread is pinned to one core
// (the first it may use, or the one given), the three sides take turns in each round (in turned order every
// other round), each ratio is taken within a round and min and median over the rounds are printed. The scale
// shrinks the quads (0.25, the default, is 32x48 pixels) to weigh the per-sprite cost against the fill.
// Exits 1 when a median ratio misses its bar (engine / one-batch raw above 3 at some count, or frames per
// process-CPU-second engine / raw per-quad below 1). NOX_BENCH_PLAIN=1 switches the renderer's batching and
// state keeping off, for the figures of the plain way; NOX_BENCH_PROFILE=<side>:<count> draws one side only.
#include "BenchRatio.h"
#include "NoxColor.h"
#include "NoxFileManager.h"
#include "NoxGLContext.h"
#include "NoxMatrix.h"
#include "NoxOpenGLRenderer.h"
#include "NoxOpenGLTexture.h"
#include "NoxSDLRenderWindow.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationMesh.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSpriteManager.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "TestPixelProjection.h"

#include <GL/gl.h>
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr unsigned int kWidth = 1920;
constexpr unsigned int kHeight = 1080;
constexpr float kStep = 1.0f / 60.0f; // animation time per drawn frame, the same for both paths

struct Placement
{
    float x, y;
    bool mirror;
    int animation; // index into the animations
    float phase;   // seconds into the animation at the start
};

std::vector<Placement> Place(unsigned int count, int animations)
{
    std::mt19937 random(1234u + count);
    std::uniform_real_distribution<float> x(0.0f, float(kWidth));
    std::uniform_real_distribution<float> y(0.0f, float(kHeight));
    std::uniform_real_distribution<float> phase(0.0f, 1.0f);
    std::vector<Placement> placements(count);
    for (unsigned int i = 0; i < count; ++i)
        placements[i] = {x(random), y(random), (i & 1u) != 0, int(i * unsigned(animations) / count), phase(random)};
    return placements;
}

struct Sample
{
    double threadPerFrame;  // main-thread CPU seconds per frame
    double processPerFrame; // process CPU seconds per frame, llvmpipe's threads included
    int frames;
};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Draws frames until the main thread has spent the CPU time (at least five frames); glFinish makes each
// frame's fill part of the frame.
template <typename Draw> Sample Measure(NoxSDLRenderWindow& window, double seconds, Draw draw)
{
    draw();
    window.SwapBuffers();
    glFinish();
    const double thread0 = benchratio::ThreadCpuSeconds();
    const double process0 = ProcessCpuSeconds();
    int frames = 0;
    double thread = 0.0;
    while (thread < seconds || frames < 5)
    {
        draw();
        window.SwapBuffers();
        glFinish();
        ++frames;
        thread = benchratio::ThreadCpuSeconds() - thread0;
    }
    const double process = ProcessCpuSeconds() - process0;
    return {thread / frames, process / frames, frames};
}

class EngineScene
{
public:
    EngineScene(NoxOpenGLRenderer& renderer, std::vector<NoxSpriteAnimation*> const& animations,
                std::vector<Placement> const& placements, float scale)
        : m_Renderer(renderer), m_Placements(placements), m_Scale(scale)
    {
        for (auto const& p : placements)
        {
            auto player = std::make_unique<NoxSpriteAnimationPlayer>();
            player->SetSpriteAnimation(animations[p.animation], false, false);
            player->AddTime(p.phase);
            m_Players.push_back(std::move(player));
            m_Meshes.push_back(std::make_unique<NoxSpriteAnimationMesh>(&renderer));
        }
    }

    void Draw()
    {
        m_Renderer.PreRender();
        m_Renderer.LoadMatrix(NOX_PROJECTION_MATRIX, PixelProjection(kWidth, kHeight));
        m_Renderer.LoadIdentityMatrix(NOX_VIEW_MATRIX);
        DrawSprites();
        m_Renderer.PostRender();
    }

private:
    void DrawSprites()
    {
        // As the game's object tree draws its sprites.
        NoxRenderBatch batch(&m_Renderer);
        for (size_t i = 0; i < m_Players.size(); ++i)
        {
            m_Players[i]->AddTime(kStep);
            m_Meshes[i]->SetSpriteAnimationFrame(m_Players[i]->GetCurrentFrame(), m_Placements[i].mirror, false);
            m_Renderer.LoadIdentityMatrix(NOX_MODEL_MATRIX);
            m_Renderer.TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(m_Placements[i].x, m_Placements[i].y, 0.0f));
            if (m_Scale != 1.0f)
                m_Renderer.ScaleMatrix(NOX_MODEL_MATRIX, NoxVector3D(m_Scale, m_Scale, 1.0f));
            m_Meshes[i]->Render();
        }
    }

    NoxOpenGLRenderer& m_Renderer;
    std::vector<Placement> const& m_Placements;
    float m_Scale;
    std::vector<std::unique_ptr<NoxSpriteAnimationPlayer>> m_Players;
    std::vector<std::unique_ptr<NoxSpriteAnimationMesh>> m_Meshes;
};

// The floor: each sprite's frame chosen from its clock, its corners and texture coordinates worked out
// here, the quads of one texture between one glBegin and glEnd with the fixed-function pipeline (or, per
// quad, each with a matrix and a glBegin of its own).
class RawScene
{
public:
    struct Frame
    {
        float u0, v0, u1, v1; // texture region, v0 at the top
        float halfWidth, halfHeight, offsetX, offsetY;
    };
    struct Animation
    {
        std::vector<Frame> frames;
        float secondsPerFrame;
        unsigned int texture;
    };

    RawScene(std::vector<NoxSpriteAnimation*> const& animations, std::vector<Placement> const& placements,
             float scale, bool perQuad)
        : m_Placements(placements), m_Scale(scale), m_PerQuad(perQuad)
    {
        for (NoxSpriteAnimation* source : animations)
        {
            Animation animation;
            animation.secondsPerFrame = source->GetSpeed();
            for (unsigned int f = 0; f < source->GetFrameCount(); ++f)
            {
                NoxSprite* sprite = source->GetFrame(f)->GetSprite();
                const NoxVector2D size = sprite->GetDimension();
                const NoxVector2D origin = sprite->GetOrigin();
                const NoxVector2D texture = sprite->GetTexture()->GetDimesion();
                const NoxVector2D offset = source->GetFrame(f)->GetSpriteOffset();
                animation.frames.push_back({origin.GetX() / texture.GetX(), 1.0f - origin.GetY() / texture.GetY(),
                                            (origin.GetX() + size.GetX()) / texture.GetX(),
                                            1.0f - (origin.GetY() + size.GetY()) / texture.GetY(),
                                            size.GetX() * 0.5f, size.GetY() * 0.5f, offset.GetX(), offset.GetY()});
                animation.texture = static_cast<NoxOpenGLTexture*>(sprite->GetTexture())->GetOpenGLName();
            }
            m_Animations.push_back(animation);
        }
        m_Times.resize(placements.size());
        for (size_t i = 0; i < placements.size(); ++i)
            m_Times[i] = placements[i].phase;
    }

    void Draw()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        NoxGLContext::Get().ActiveTexture(GL_TEXTURE0); // the engine may leave another unit active
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, kWidth, 0.0, kHeight, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        unsigned int bound = 0;
        for (size_t i = 0; i < m_Placements.size(); ++i)
        {
            const unsigned int texture = m_Animations[m_Placements[i].animation].texture;
            if (texture != bound)
            {
                if (!m_PerQuad && bound != 0)
                    glEnd();
                glBindTexture(GL_TEXTURE_2D, texture);
                bound = texture;
                if (!m_PerQuad)
                    glBegin(GL_QUADS);
            }
            if (m_PerQuad)
            {
                // Each quad with a matrix of its own, as the engine draws them.
                glLoadIdentity();
                glTranslatef(float(i & 1u) * 0.001f, 0.0f, 0.0f);
                glBegin(GL_QUADS);
            }
            Placement const& p = m_Placements[i];
            Animation const& animation = m_Animations[p.animation];
            m_Times[i] += kStep;
            const size_t index = size_t(m_Times[i] / animation.secondsPerFrame) % animation.frames.size();
            Frame const& f = animation.frames[index];
            const float uA = p.mirror ? f.u1 : f.u0;
            const float uB = p.mirror ? f.u0 : f.u1;
            const float cx = p.x + (p.mirror ? -f.offsetX : f.offsetX) * m_Scale;
            const float cy = p.y + f.offsetY * m_Scale;
            const float hw = f.halfWidth * m_Scale;
            const float hh = f.halfHeight * m_Scale;
            glTexCoord2f(uA, f.v1);
            glVertex2f(cx - hw, cy - hh);
            glTexCoord2f(uA, f.v0);
            glVertex2f(cx - hw, cy + hh);
            glTexCoord2f(uB, f.v0);
            glVertex2f(cx + hw, cy + hh);
            glTexCoord2f(uB, f.v1);
            glVertex2f(cx + hw, cy - hh);
            if (m_PerQuad)
                glEnd();
        }
        if (!m_PerQuad && bound != 0)
            glEnd();
        glDisable(GL_TEXTURE_2D);
    }

private:
    std::vector<Placement> const& m_Placements;
    float m_Scale;
    bool m_PerQuad;
    std::vector<Animation> m_Animations;
    std::vector<float> m_Times;
};

enum SideIndex
{
    kEngine,
    kRaw,
    kPerQuad,
    kSides
};
char const* const kSideNames[kSides] = {"engine", "one-batch raw", "raw per-quad"};

struct Scenes
{
    Scenes(NoxOpenGLRenderer& renderer, std::vector<NoxSpriteAnimation*> const& animations, unsigned int count,
           float scale)
        : placements(Place(count, int(animations.size()))), engine(renderer, animations, placements, scale),
          raw(animations, placements, scale, false), perQuad(animations, placements, scale, true)
    {
    }

    Sample Run(NoxSDLRenderWindow& window, NoxOpenGLRenderer& renderer, int side, double seconds)
    {
        if (side == kEngine)
            return Measure(window, seconds, [&] { engine.Draw(); });
        RawScene& scene = side == kRaw ? raw : perQuad;
        NoxGLContext::Get().UseProgram(0); // the engine leaves its program bound
        Sample const sample = Measure(window, seconds, [&] { scene.Draw(); });
        renderer.ForgetState();
        return sample;
    }

    std::vector<Placement> placements;
    EngineScene engine;
    RawScene raw;
    RawScene perQuad;
};
// Apart, so that a profiler can be told to look inside it only (past the warm-up).
[[gnu::noinline]] Sample Profiled(Scenes& scenes, NoxSDLRenderWindow& window, NoxOpenGLRenderer& renderer, int side,
                                  double seconds)
{
    return scenes.Run(window, renderer, side, seconds);
}
} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.3;
    const float scale = argc > 2 ? float(std::atof(argv[2])) : 0.25f;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    const int cpu = argc > 4 ? std::atoi(argv[4]) : -1;
    std::filesystem::path const home = benchratio::PrepareGameOnDisplay("bench_SpriteDraw", "sprite_draw_bench_");
    if (home.empty())
        return 2;

    NoxSDLRenderWindow window;
    window.Create("The Brawlers", kWidth, kHeight, false);
    NoxGLContext::LoadEntryPoints();
    // The main thread alone: llvmpipe's threads, made with the window, keep the cores they may use.
    benchratio::PinTo(cpu);

    NoxFileManager files;
    files.AddMediaPath(NoxUnicode(NOX_BENCH_DATA_DIR "/"));
    NoxOpenGLRenderer renderer(nullptr);
    renderer.SetFileManager(&files);
    renderer.Setup(0, 0, kWidth, kHeight);
    renderer.SetClearColor(NoxColor(30, 30, 40, 255));
    // NOX_BENCH_PLAIN=1: the engine sets every state for every sprite and draws each quad alone.
    renderer.SetBatching(std::getenv("NOX_BENCH_PLAIN") == nullptr);
    auto textures = std::make_unique<NoxTextureManager>(&renderer);
    auto sprites = std::make_unique<NoxSpriteManager>(textures.get());
    const std::vector<NoxSpriteAnimation*> animations = {
        sprites->ImportSpriteAnimation(NoxUnicode("TestHero_Walk")),
        sprites->ImportSpriteAnimation(NoxUnicode("TestHero_Idle"))};

    double load[3] = {0.0, 0.0, 0.0};
    getloadavg(load, 3);
    std::printf("GL renderer: %s\n", reinterpret_cast<char const*>(glGetString(GL_RENDERER)));
    std::printf("engine drawing: %s\n", renderer.GetBatching() ? "batched" : "plain (NOX_BENCH_PLAIN)");
    std::printf("%ux%u, sprite scale %.2f, %d rounds of %.2f main-thread CPU seconds per side, load %.2f %.2f %.2f\n",
                kWidth, kHeight, scale, rounds, seconds, load[0], load[1], load[2]);

    // NOX_BENCH_PROFILE=<side>:<count> (side 0 engine, 1 one-batch raw, 2 raw per-quad) draws that side
    // alone for all the rounds' time, past a warm-up, for a profiler to look at inside Profiled.
    if (char const* profile = std::getenv("NOX_BENCH_PROFILE"))
    {
        const int side = std::clamp(std::atoi(profile), 0, kSides - 1);
        char const* colon = std::strchr(profile, ':');
        Scenes scenes(renderer, animations, colon ? unsigned(std::atoi(colon + 1)) : 8000u, scale);
        scenes.Run(window, renderer, side, 0.2);
        Sample const sample = Profiled(scenes, window, renderer, side, seconds * rounds);
        std::printf("%s, N = %zu: %.3f ms main-thread CPU per frame, %d frames\n", kSideNames[side],
                    scenes.placements.size(), sample.threadPerFrame * 1e3, sample.frames);
    }
    else
    {
        // The first frames of a new window run slower for any drawing; they are not measured.
        {
            Scenes warm(renderer, animations, 2000, scale);
            warm.Run(window, renderer, kEngine, 0.5);
        }
        bool withinBars = true;
        std::vector<unsigned int> counts = {500u, 2000u, 8000u};
        if (char const* only = std::getenv("NOX_BENCH_COUNT"))
            counts = {unsigned(std::atoi(only))};
        for (unsigned int count : counts)
        {
            Scenes scenes(renderer, animations, count, scale);
            std::vector<double> thread[kSides];
            std::vector<double> framesPerProcessSecond[kSides];
            std::vector<double> threadRatios;
            std::vector<double> processRatios;
            for (int round = 0; round < rounds; ++round)
            {
                Sample samples[kSides]{};
                // The sides take turns, in turned order every other round.
                for (int step = 0; step < kSides; ++step)
                {
                    const int side = round % 2 ? kSides - 1 - step : step;
                    samples[side] = scenes.Run(window, renderer, side, seconds);
                    thread[side].push_back(samples[side].threadPerFrame);
                    framesPerProcessSecond[side].push_back(1.0 / samples[side].processPerFrame);
                }
                threadRatios.push_back(samples[kEngine].threadPerFrame / samples[kRaw].threadPerFrame);
                processRatios.push_back(samples[kPerQuad].processPerFrame / samples[kEngine].processPerFrame);
            }
            std::printf("N = %u sprites (engine: %u draw calls a frame)   main-thread CPU per frame: min, median\n",
                        count, renderer.GetDrawCallCount());
            for (int side = 0; side < kSides; ++side)
            {
                benchratio::Figures const t = benchratio::Summarise(thread[side]);
                benchratio::Figures const f = benchratio::Summarise(framesPerProcessSecond[side]);
                std::printf("  %-16s %8.3f ms %8.3f ms   frames per process-CPU-second: median %.1f\n",
                            kSideNames[side], t.min * 1e3, t.median * 1e3, f.median);
            }
            // Ratios within a round, where both sides met the same load.
            benchratio::Figures const threadRatio = benchratio::Summarise(threadRatios);
            benchratio::Figures const processRatio = benchratio::Summarise(processRatios);
            std::printf("main-thread CPU per frame, engine / one-batch raw: %.2f (median of %d rounds; min %.2f)\n",
                        threadRatio.median, rounds, threadRatio.min);
            std::printf("frames per process-CPU-second, engine / raw per-quad: %.2f (median of %d rounds; min %.2f)\n",
                        processRatio.median, rounds, processRatio.min);
            std::fflush(stdout);
            withinBars = withinBars && threadRatio.median <= 3.0 && processRatio.median >= 1.0;
        }
        if (!withinBars)
            std::printf("a ratio misses its bar\n");
        sprites.reset();
        textures.reset();
        SDL_Quit();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
        return withinBars ? 0 : 1;
    }
    sprites.reset();
    textures.reset();
    SDL_Quit();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
