// The floors: the same work as the game's measured figures, done by the bare libraries with nothing
// of ours around them. bench/floors.sh sets each beside the game's own figure.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The board's physics without the game: forty bubbles of the game's four sizes, each fixed step
// pulled towards the middle of the bubble area as the bubbles are (so they never sleep and keep
// touching), inside the game scene's walls and over the bottom catcher's box, stepped once at the
// game's fixed 0.02 s.
void BM_FloorStepFortyCircles(benchmark::State& state) {
    const b2Vec2 middle(0, -2.3f);
    b2World world(b2Vec2(0, 0));
    auto box = [&world](b2Vec2 min, b2Vec2 max) {
        b2BodyDef def;
        def.position = 0.5f * (min + max);
        b2PolygonShape shape;
        shape.SetAsBox(0.5f * (max.x - min.x), 0.5f * (max.y - min.y));
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0;
        world.CreateBody(&def)->CreateFixture(&fixture);
    };
    box({-20, -11.6f}, {20, -10.0f});  // the catcher
    // The walls: under the input field, over the hint bar, past the screen's sides, the video button.
    box({-7.4f, 2.44f}, {7.4f, 11.6f});
    box({-7.4f, -11.6f}, {7.4f, -6.72f});
    box({-7.4f, -11.6f}, {-5.4f, 11.6f});
    box({5.4f, -11.6f}, {7.4f, 11.6f});
    box({2.1f, -6.48f}, {5.0f, -5.32f});
    const std::array<float, 4> radii{0.6f, 0.72f, 0.96f, 1.2f};  // 0.48 at scale 1.25, 1.5, 2, 2.5
    std::vector<b2Body*> bubbles;
    for (int i = 0; i < 40; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.angularDamping = 0.05f;
        const float a = (i + 1) / 40.0f * 6.2831853f;
        def.position.Set(middle.x + std::sin(a) * 4, middle.y + 0.5f + std::cos(a) * 4);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = radii[static_cast<std::size_t>(i % 4)];
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = 0.1f;
        body->CreateFixture(&fixture);
        bubbles.push_back(body);
    }
    auto step = [&] {
        for (b2Body* b : bubbles) {
            b2Vec2 pull = middle - b->GetPosition();
            const float length = pull.Length();
            if (length > 1) pull *= 1 / length;
            b->SetLinearVelocity(1.5f * pull);
        }
        world.Step(0.02f, 8, 3);
    };
    for (int i = 0; i < 400; ++i) step();  // eight seconds: settled into the cluster of a full board
    for (auto _ : state) {
        step();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorStepFortyCircles)->Unit(benchmark::kMicrosecond);

// Draws a filled circle with a soft edge into a new texture. The caller owns the result and must
// destroy it before the renderer.
SDL_Texture* Disc(SDL_Renderer* r, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Signed distance from the pixel's centre to a circle two pixels smaller than the half
            // size: negative inside, positive outside. For size 192 the radius is 94.
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c) - (c - 2);
            // Turns the distance into coverage over one pixel: -0.5 or less is opaque, 0 gives
            // 127, and 0.5 or more is fully transparent.
            Uint8 a = static_cast<Uint8>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255);
            // The pitch is in bytes and may include padding, so the row offset is divided by 4 to
            // count 32-bit pixels.
            px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 242, 140, 56, a);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    // The texture holds its own copy of the pixels, so the surface can go now.
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The software renderer at 1080 x 1920: clear, forty textured circles, forty rects, present.
void BM_FloorDrawFrameOffscreen(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* disc = Disc(r, 192);
    for (auto _ : state) {
        // The draw colour is renderer state, and the cells below change it; it has to be set again
        // before each clear.
        SDL_SetRenderDrawColor(r, 44, 62, 102, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < 40; ++i) {
            // Each 192-pixel disc is scaled to 130 and placed 124 apart, so discs in a row overlap
            // by 6 pixels and blend.
            SDL_FRect dst{60.0f + (i % 8) * 124, 1000.0f + (i / 8) * 140, 130, 130};
            SDL_RenderCopyF(r, disc, nullptr, &dst);
        }
        SDL_SetRenderDrawColor(r, 255, 209, 102, 255);
        for (int i = 0; i < 40; ++i) {
            SDL_Rect cell{70 + (i % 8) * 134, 200 + (i / 8) * 134, 120, 120};
            SDL_RenderFillRect(r, &cell);
        }
        // SDL may queue draw calls until a flush; presenting inside the loop makes their cost part
        // of the iteration.
        SDL_RenderPresent(r);
        benchmark::ClobberMemory();
    }
    // Order matters: destroying the renderer also frees its textures, and the renderer draws into
    // the surface, which therefore goes last.
    SDL_DestroyTexture(disc);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FloorDrawFrameOffscreen)->Unit(benchmark::kMillisecond);

// A level of ten words: cut into pieces, shuffled, 42 cell records, one body per piece.
void BM_FloorLoadLevel(benchmark::State& state) {
    // Each of these letters, Ç and İ included, is a single UTF-16 unit, so substr cannot cut one
    // in half.
    const std::vector<std::u16string> words{u"NAR",   u"ÇAY",   u"ELMA",  u"ÜZÜM",  u"ERİK",
                                            u"ARMUT", u"KİRAZ", u"İNCİR", u"ÇİLEK", u"KAVUN"};
    struct Cell {
        char16_t letter;
        float x, y;
        bool shown;
    };
    b2World world(b2Vec2(0, 0));
    // Seeded once outside the loop, so successive iterations cut and shuffle differently while a
    // whole run stays repeatable.
    std::mt19937 rng(11);
    for (auto _ : state) {
        std::vector<std::u16string> pieces;
        for (const auto& w : words)
            for (std::size_t at = 0; at < w.size();) {
                // Takes one to three letters, capped by what is left: ELMA with a first cut of 3
                // gives ELM, then A. The minimum of 1 guarantees the loop ends.
                std::size_t n = std::min<std::size_t>(w.size() - at, 1 + rng() % 3);
                pieces.push_back(w.substr(at, n));
                at += n;
            }
        std::shuffle(pieces.begin(), pieces.end(), rng);
        std::vector<Cell> cells;
        for (std::size_t row = 0; row < words.size(); ++row)
            for (std::size_t i = 0; i < words[row].size(); ++i)
                cells.push_back({words[row][i], i * 1.0f, row * 1.0f, false});
        std::vector<b2Body*> bodies;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(static_cast<float>(i % 8), static_cast<float>(i / 8));
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.6f;
            body->CreateFixture(&circle, 1);
            bodies.push_back(body);
        }
        benchmark::DoNotOptimize(cells.data());
        // The world outlives the iteration, so this level's bodies must go or the next iteration
        // would start with them still there.
        for (b2Body* b : bodies) world.DestroyBody(b);
        world.Step(0, 1, 1);  // empties the broad phase's move buffer, which otherwise only grows
    }
}
BENCHMARK(BM_FloorLoadLevel)->Unit(benchmark::kMicrosecond);

// Reads a whole file unchanged; binary mode prevents newline translation. A file that cannot be
// opened yields an empty string.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every content file of both languages, parsed from bytes already in memory.
void BM_FloorParseContent(benchmark::State& state) {
    const std::string root = TESS_ASSETS_DIR "/Resources/";
    std::vector<std::string> json, xml;
    for (const char* f : {"Words.json", "DailyWords.json", "LevelInfos/TR.json", "LevelInfos/EN.json"})
        json.push_back(Bytes(root + f));
    for (const char* f : {"LocalizedLevels/EN_Levels.xml", "DailyPuzzles/DailyPuzzles_EN.xml"})
        xml.push_back(Bytes(root + f));
    for (auto _ : state) {
        // Parsing throws on malformed or empty text, so a missing JSON file ends the run here
        // instead of giving a flattering time.
        for (const auto& j : json) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(j));
        for (const auto& x : xml) {
            pugi::xml_document doc;
            // load_buffer parses a private copy, leaving the bytes intact for the next iteration.
            // The document is built and destroyed each time, so both costs are measured.
            benchmark::DoNotOptimize(doc.load_buffer(x.data(), x.size()));
        }
    }
}
BENCHMARK(BM_FloorParseContent)->Unit(benchmark::kMillisecond);

}  // namespace

// This file supplies its own main, so it has to be linked as a program separate from the other
// benchmarks.
BENCHMARK_MAIN();
