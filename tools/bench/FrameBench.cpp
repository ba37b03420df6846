/*
 * Measures the cost of a frame in two ways. `sprites` moves 1500 sprites through the engine and
 * the window, then has SDL draw the same corners directly, and reports the ratio. `worstBattle`
 * fills the grid with gunners, brings in a horde, keeps everybody alive, and times the game step
 * together with the listing of its drawing. Preparation and cleanup stay outside the timed parts,
 * and both report manual times over a fixed number of frames.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "bench/Bench.h"
#include "harness/EmptyApplication.h"
#include "platform/sdl/Owned.h"
#include "platform/sdl/SdlFiles.h"
#include "support/BattleTest.h"

namespace qdr::bench {
namespace {

constexpr Size SCREEN = platform::SdlWindow::DEFAULT_SIZE;
constexpr int SPRITE_COUNT = 1500;
constexpr const char* SPRITE = "theme1_images/star_glow.png";
constexpr const char* BACKGROUND = "theme1_images/game_screen.jpg";

void addDriftingSprites(Node& scene) {
    scene.addChildAt(Sprite::create(BACKGROUND), scene.pointAt(0.5, 0.5))->scaleToSize(SCREEN);
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        // Places start between 5% and 85% of the scene, which leaves room at the right and the top
        // for the drift.
        Sprite* sprite =
            scene.addChildAt(Sprite::create(SPRITE), scene.pointAt(0.05 + 0.8 * drand48(), 0.05 + 0.8 * drand48()));
        sprite->runAction(repeatForever(sequence(moveBy(1, {60, 40}), moveBy(1, {-60, -40}))));
        sprite->runAction(repeatForever(rotateBy(1 + drand48(), 360)));
    }
}

// The frame that the engine has just listed, handed to SDL ready made: the background in one call, the rest in another.
class StraightToSdl {
public:
    explicit StraightToSdl(SDL_Renderer* renderer)
        : renderer(renderer), background(load(BACKGROUND)), sprite(load(SPRITE)) {
        for (int first = 0; first < 4 * SPRITE_COUNT; first += 4) {
            // Two triangles to a quad: the first uses vertices 0, 1, 2 and 0, 2, 3, the second 4,
            // 5, 6 and 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
    }

    // Expects the background first, then exactly SPRITE_COUNT sprites, and nothing but quads:
    // `std::get` throws on another kind of entry, and `draw` relies on the count.
    void prepare(const DrawList& list) {
        constexpr std::array<SDL_FPoint, 4> TEXTURE_CORNERS{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
        vertices.clear();
        for (const auto& entry : list) {
            for (int i = 0; i < 4; ++i) {
                const Vec2 corner = std::get<Quad>(entry).corners[i];
                // The engine counts y upwards and SDL downwards, so a corner at y = 0 lands at the
                // screen's full height. The texture corners are flipped to match.
                vertices.push_back({{corner.x, SCREEN.height - corner.y}, {255, 255, 255, 255}, TEXTURE_CORNERS[i]});
            }
        }
    }

    void draw() const {
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, background.get(), vertices.data(), 4, indices.data(), 6);
        // Indices count from the pointer that is passed, so starting at the fifth vertex lets the
        // sprites use the same index list as the background.
        SDL_RenderGeometry(renderer, sprite.get(), &vertices[4], 4 * SPRITE_COUNT, indices.data(), 6 * SPRITE_COUNT);
    }

private:
    platform::Owned<SDL_Texture> load(const char* path) const {
        platform::Owned<SDL_Texture> texture(IMG_LoadTexture(renderer, (platform::assetRoot() / path).c_str()));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Must stay above the textures: members are initialised in this order, and `load` already uses
    // the renderer.
    SDL_Renderer* renderer;
    platform::Owned<SDL_Texture> background;
    platform::Owned<SDL_Texture> sprite;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The two take turns frame by frame, so that whatever else the machine is doing weighs on both alike.
void sprites(benchmark::State& state) {
    Harness game(SCREEN, std::make_unique<EmptyApplication>(SCREEN));
    game.launch();
    addDriftingSprites(*director().getRunningScene());
    platform::SdlWindow window(platform::SdlWindow::Kind::Offscreen);
    if (!window.open("", {})) return state.SkipWithError("no window");
    // Needs the window to be open, since it borrows that window's renderer. Being declared later,
    // it also frees its textures before the window goes.
    StraightToSdl baseline(SDL_GetRenderer(SDL_GL_GetCurrentWindow()));

    DrawList list;
    double engineSeconds = 0;
    double baselineSeconds = 0;
    for ([[maybe_unused]] auto frame : state) {
        const double seconds = secondsTaken([&] {
            game.step();
            director().draw(list);
            window.draw(list, SCREEN);
            // Without waiting here, drawing still under way would be charged to the other side's
            // turn.
            finishDrawing();
        });
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        // Not timed: the baseline is the bare cost of drawing, without that of working out the
        // corners.
        baseline.prepare(list);
        baselineSeconds += secondsTaken([&] {
            baseline.draw();
            finishDrawing();
        });
    }
    state.counters["times_bare_sdl"] = engineSeconds / baselineSeconds;
}
BENCHMARK(sprites)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

// By then the cards have cooled down often enough to fill the grid.
constexpr int HORDE_SECOND = 500;

// Of every kind but the bomb zombie, who would not stay.
std::string hordeOf(int count) {
    constexpr std::array WORDS{"screwDriver", "miner", "death", "mota", "mortar", "jail", "helicopter"};
    std::string level;
    for (int i = 0; i < count; ++i) {
        // Arrivals are spread over ten seconds: of 240 zombies, number 100 is a death zombie in
        // second 500 + 1000 / 240 = 504.
        level += formatted("%sZombie_%d_%d\n", WORDS[i % WORDS.size()], i % field::ROWS, HORDE_SECOND + i * 10 / count);
    }
    return level;
}

// With the units that fire most, which keeps the most shots in the air.
void fillEveryCell(BattleTest& game) {
    constexpr std::array GUNNERS{HUMAN_SOLDIER, HUMAN_ANTI_AIRCRAFT};
    for (int i = 0; i < field::ROWS * field::COLUMNS; ++i) {
        const auto [row, column] = std::div(i, field::COLUMNS);
        while (!BattleTest::battle().gamePlayGridLayer->getCell({row, column})->isOccupied) {
            // A card that cannot be placed yet is tried again after a quarter of a second, until
            // the cell is taken.
            if (!game.place(GUNNERS[i % GUNNERS.size()], row, column)) game.wait(0.25);
        }
    }
}

void keepEveryoneAlive(const _GamePlayLayer& battle) {
    // Far more than a frame's damage can take, and refilled before each step, so the numbers of
    // units and zombies hold steady.
    for (Humans* unit : battle.arrayOfHumans) unit->health = 100000;
    for (Zombie* zombie : battle.arrayOfZombies) zombie->health = 100000;
}

void worstBattle(benchmark::State& state) {
    constexpr int FRAMES_A_STRIKE = 200;
    const int zombieCount = static_cast<int>(state.range());
    Game<BattleTest> game;
    game.givePower(POWER_AIR_STRIKE, 1000);
    game.start(hordeOf(zombieCount), LAST_LEVEL);
    fillEveryCell(game);
    const _GamePlayLayer& battle = BattleTest::battle();
    // Nobody may die while the rest arrive, or the count might never be reached.
    for (; std::ssize(battle.arrayOfZombies) < zombieCount; game.step()) keepEveryoneAlive(battle);
    // From the edge, where nobody could shoot at them, into the thick of it.
    for (Zombie* zombie : battle.arrayOfZombies) {
        zombie->setPosition({(0.5 + 0.4 * drand48()) * field::width(), zombie->getPosition().y});
    }

    DrawList list;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        keepEveryoneAlive(battle);
        // Strikes fall on frames 0, 200 and so on up to 1400, eight in 1500 frames, so the 1000
        // given are plenty. The tap itself is not timed.
        if (frame++ % FRAMES_A_STRIKE == 0) game.tap(game.find(powerUp(POWER_AIR_STRIKE).icon()).at);
        state.SetIterationTime(secondsTaken([&] {
            game.step();
            director().draw(list);
        }));
        // Emptied each frame, outside the timing, so that events do not pile up over the run.
        game.takeEvents();
    }
    // The timed part only lists the drawing, so one real rendering is needed to count the draw
    // calls.
    game.render();
    state.counters["draw_calls"] = game.drawCalls();
    state.counters["quads"] = static_cast<double>(list.size());
    state.counters["units"] = static_cast<double>(battle.arrayOfHumans.size());
    state.counters["zombies"] = static_cast<double>(battle.arrayOfZombies.size());
}
BENCHMARK(worstBattle)->Arg(60)->Arg(240)->UseManualTime()->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qdr::bench
