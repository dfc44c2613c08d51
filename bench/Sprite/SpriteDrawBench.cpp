// Frames per second for N animated sprites at 1920x1080: drawn through the engine (animation players,
// sprite meshes, their coloured-texture material and GLSL pass, the renderer's matrices) and, as the
// floor, the same quads with raw immediate-mode OpenGL (one texture, fixed function, one glBegin).
// Needs an X server with GLX:
//   tests/with-xvfb.sh build/release/bin/bench_SpriteDraw [seconds per run] [sprite scale]
// The scale shrinks the quads (0.25 = 32x48 pixels) to weigh the per-sprite cost against the fill cost.
// The last column draws the raw quads with a matrix and a glBegin each, as the engine does; it is shown
// for comparison only. Exits 1 when engine/raw falls below 0.7 at some count.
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr unsigned int kWidth = 1920;
constexpr unsigned int kHeight = 1080;
constexpr float kStep = 1.0f / 60.0f; // animation time per drawn frame, the same for both paths

using Clock = std::chrono::steady_clock;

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
        placements[i] = {x(random), y(random), (i & 1u) != 0, int(i % unsigned(animations)), phase(random)};
    return placements;
}

// Runs draw() until the time is up and gives the frames per second.
template <typename Draw> double MeasureFps(NoxSDLRenderWindow& window, double seconds, Draw draw)
{
    // A few frames first so caches, shader variants and textures are warm.
    for (int i = 0; i < 3; ++i)
    {
        draw();
        window.SwapBuffers();
    }
    glFinish();
    const auto start = Clock::now();
    int frames = 0;
    double elapsed = 0.0;
    while (elapsed < seconds || frames < 5)
    {
        draw();
        window.SwapBuffers();
        glFinish();
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return frames / elapsed;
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
        m_Renderer.PostRender();
    }

private:
    NoxOpenGLRenderer& m_Renderer;
    std::vector<Placement> const& m_Placements;
    float m_Scale;
    std::vector<std::unique_ptr<NoxSpriteAnimationPlayer>> m_Players;
    std::vector<std::unique_ptr<NoxSpriteAnimationMesh>> m_Meshes;
};

// The floor: each sprite's frame chosen from its clock, its corners and texture coordinates worked out
// here, every quad between one glBegin and glEnd with the fixed-function pipeline.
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
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, kWidth, 0.0, kHeight, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, m_Animations[0].texture);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        if (!m_PerQuad)
            glBegin(GL_QUADS);
        for (size_t i = 0; i < m_Placements.size(); ++i)
        {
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
        if (!m_PerQuad)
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
} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const float scale = argc > 2 ? float(std::atof(argv[2])) : 1.0f;

    NoxSDLRenderWindow window;
    window.Create("The Brawlers", kWidth, kHeight, false);
    NoxGLContext::LoadEntryPoints();

    NoxFileManager files;
    files.AddMediaPath(NoxUnicode(NOX_BENCH_DATA_DIR "/"));
    NoxOpenGLRenderer renderer(nullptr);
    renderer.SetFileManager(&files);
    renderer.Setup(0, 0, kWidth, kHeight);
    renderer.SetClearColor(NoxColor(30, 30, 40, 255));
    auto textures = std::make_unique<NoxTextureManager>(&renderer);
    auto sprites = std::make_unique<NoxSpriteManager>(textures.get());
    const std::vector<NoxSpriteAnimation*> animations = {
        sprites->ImportSpriteAnimation(NoxUnicode("TestHero_Walk")),
        sprites->ImportSpriteAnimation(NoxUnicode("TestHero_Idle"))};

    std::printf("GL renderer: %s\n", reinterpret_cast<char const*>(glGetString(GL_RENDERER)));
    std::printf("%ux%u, sprite scale %.2f, best of two %.1f s runs\n", kWidth, kHeight, scale, seconds);
    std::printf("%8s %12s %12s %12s %16s\n", "sprites", "engine fps", "raw fps", "engine/raw", "raw per-quad fps");

    auto engineFps = [&](std::vector<Placement> const& placements, double runSeconds)
    {
        EngineScene engine(renderer, animations, placements, scale);
        return MeasureFps(window, runSeconds, [&] { engine.Draw(); });
    };
    auto rawFps = [&](std::vector<Placement> const& placements, bool perQuad)
    {
        RawScene raw(animations, placements, scale, perQuad);
        NoxGLContext::Get().UseProgram(0); // the engine leaves its program bound
        return MeasureFps(window, seconds, [&] { raw.Draw(); });
    };

    // The first seconds of a new window run slower for any drawing; they are not measured.
    engineFps(Place(8000, int(animations.size())), 2.0);

    bool allAbove = true;
    for (unsigned int count : {500u, 2000u, 8000u})
    {
        const std::vector<Placement> placements = Place(count, int(animations.size()));
        double engine = 0.0, raw = 0.0, perQuad = 0.0;
        for (int round = 0; round < 2; ++round)
        {
            engine = std::max(engine, engineFps(placements, seconds));
            raw = std::max(raw, rawFps(placements, false));
            perQuad = std::max(perQuad, rawFps(placements, true));
        }
        const double ratio = engine / raw;
        allAbove = allAbove && ratio >= 0.7;
        std::printf("%8u %12.1f %12.1f %12.2f %16.1f\n", count, engine, raw, ratio, perQuad);
        std::fflush(stdout);
    }
    sprites.reset();
    textures.reset();
    SDL_Quit();
    return allAbove ? 0 : 1;
}
