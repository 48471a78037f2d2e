#include "scenes/GameScene.h"

#include <initializer_list>
#include <string>

#include "board/BottomBoxCollider.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/GridFitter.h"
#include "board/GridLayout.h"
#include "board/InputManager.h"
#include "board/ShuffleCircleObjects.h"
#include "board/ShuffleList.h"
#include "board/StartAnimations.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "platform/core/Animator.h"
#include "platform/data/Text.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/qa/DriverHooks.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WorldText.h"
#include "rewards/WatchRewardedVideo.h"
#include "scenes/BackKeyBuilder.h"
#include "scenes/GameScenePopups.h"
#include "scenes/HintButtonsBuilder.h"
#include "scenes/LessonsBuilder.h"
#include "scenes/RewardedVideoButtonBuilder.h"
#include "scenes/ScreenKit.h"
#include "screens/ChangeScene.h"
#include "screens/LargerText.h"
#include "screens/Tutorial.h"
#include "services/SendAnalyticFromScene.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

using namespace screenkit;

constexpr Color kBoardGlow = Color::Hex(0x4c5fb8, 0.55f);  // the soft light behind the bubbles
constexpr Color kShell = Color::Hex(0x4a68d6, 0.92f);      // a resting bubble: white letters read on it

// ---- sizes (design pixels; the world has 100 of them to a unit)
constexpr float kTitleY = 752;
constexpr float kGridY = 520;
// The room of 300 around y = 520 reaches from 370 to 670. That fits between the input field, whose
// top is at 300 + 56 = 356, and the title ribbon, whose lower edge is at 752 - 52 = 700.
constexpr engine::Vec2 kGridRoom{1040, 300};
constexpr float kRowGap = 12;
constexpr float kInputY = 300;
constexpr Vec3 kBubblePanelAt{0, -2.3f, 0};  // world units: the middle of the bubble area
constexpr float kBubbleSprite = 0.96f;       // a bubble's face at scale 1 (the entry scales 1.25 to 2.5)
constexpr float kBubbleLetters = 0.5f;       // letter height, kept by the entry whatever the scale
constexpr float kPopSeconds = 0.28f;

}  // namespace

// One letter cell: an empty face, the colour a found word gives it over that, and the letter on top.
SceneObject& GameScene::MakeCell(engine::Scene& scene, engine::Transform* parent) {
    auto& cell = scene.Create("WordCell", parent);
    cell.Add<engine::RectTransform>().size = {GridLayout::cellWidth, GridLayout::cellWidth};
    AddImage(cell, "Cell", kTile);
    auto& data = cell.Add<WordCellData>();
    auto& fill = scene.Create("Fill", cell);
    fill.Add<engine::RectTransform>().size = {GridLayout::cellWidth, GridLayout::cellWidth};
    data.image = &AddImage(fill, "Cell", Color{1, 1, 1, 0});
    auto& letter = scene.Create("Letter", cell);
    letter.Add<engine::RectTransform>().size = {GridLayout::cellWidth, GridLayout::cellWidth};
    data.cellText = &AddText(letter, "", {.size = 40, .color = kInk});
    letter.SetActive(false);
    // Under the letter of a found word when colours alone may not tell found from empty.
    auto& mark = scene.Create("FoundMark", cell);
    auto& markRect = mark.Add<engine::RectTransform>();
    markRect.size = {GridLayout::cellWidth * 0.62f, GridLayout::cellWidth * 0.09f};
    mark.GetTransform().localPosition = {0, -GridLayout::cellWidth * 0.36f, 0};
    AddImage(mark, "Bar", kInk);
    data.foundMark = &mark;
    mark.SetActive(false);
    return cell;
}

// One bubble: its letters first (the entry and the pool reach them as the first child), then the
// face that takes the palette when selected, over the resting shell on the object itself.
SceneObject& GameScene::MakeBubble(engine::Scene& scene, engine::Transform* parent) {
    auto& bubble = scene.Create("CircleWordObject", parent);
    // At scale zero a new bubble cannot be seen, whatever its colours, until something scales it
    // up.
    bubble.GetTransform().localScale = Vec3::Zero();

    auto& letters = scene.Create("CircleText", bubble);
    auto& text = letters.Add<engine::WorldText>();
    text.fontSize = kBubbleLetters;
    text.color = Color{1, 1, 1, 0};
    text.sortingOrder = 3;
    auto& faceObject = scene.Create("Face", bubble);
    auto& face = faceObject.Add<engine::SpriteRenderer>();
    face.sprite = "Bubble";
    face.size = {kBubbleSprite, kBubbleSprite};
    face.color = Color{1, 1, 1, 0};
    // The three layers are ordered by number, not by creation: shell 1, face 2, letters 3. The
    // face and the letters also start at alpha 0, so at first only the shell would show.
    face.sortingOrder = 2;

    auto& shell = bubble.Add<engine::SpriteRenderer>();
    shell.sprite = "Bubble";
    shell.size = {kBubbleSprite, kBubbleSprite};
    shell.color = kShell;
    shell.sortingOrder = 1;

    auto& body = bubble.Add<engine::Rigidbody2D>();
    // Without gravity a bubble stays where it is put unless something else moves it, and the
    // frozen rotation keeps its letters upright when bubbles bump.
    body.gravityScale = 0;
    body.freezeRotation = true;
    auto& collider = bubble.Add<engine::CircleCollider2D>();
    // Half the sprite's width, 0.48, makes the collider end where the drawn face ends.
    collider.radius = kBubbleSprite * 0.5f;
    collider.friction = 0;
    collider.bounciness = 0.1f;

    auto& animator = bubble.Add<engine::Animator>();
    auto& data = bubble.Add<CircleWordObjectOnClick>();
    data.circleText = &text;
    data.sprite = &face;
    data.rb = &body;
    data.animator = &animator;

    // "Boom": the bubble swells and fades away; nothing can tap it while it goes.
    animator.OnBool("Boom", [&bubble, &data, &shell, &face, &text, &collider](bool on) {
        auto& tweens = engine::TweenManager::Of(bubble.GetRuntime());
        // Running fades are stopped in both directions first. Otherwise an older tween would go on
        // writing the alpha, and could fade a shell that has just been restored.
        tweens.Kill(&shell);
        tweens.Kill(&face);
        tweens.Kill(&text);
        if (on) {
            // The collider goes off at once, not at the end of the animation, so a tap during the
            // pop finds nothing.
            collider.SetEnabled(false);
            tweens.Kill(&bubble.GetTransform());
            // The size is read when the pop starts, so it follows the startSize the bubble has at
            // that moment. The letters fade in 0.28 * 0.6 = 0.168 seconds, before the shell and
            // the face are gone.
            engine::DOScale(bubble.GetTransform(), data.startSize * 1.35f, kPopSeconds)
                .SetEase(engine::Ease::OutQuad);
            engine::DOFade(shell, 0, kPopSeconds);
            engine::DOFade(face, 0, kPopSeconds);
            engine::DOFade(text, 0, kPopSeconds * 0.6f);
        } else {
            // Turning "Boom" off restores only the shell and the collider. The scale and the
            // alphas of face and letters stay as the pop left them, so whoever shows the bubble
            // again has to set them.
            shell.color = kShell;
            collider.SetEnabled(true);
        }
    });
    return bubble;
}

// A row holds word containers side by side, gridSpacing apart. Its width starts at 0 because the
// fitted layout derives it from the words inside.
SceneObject& GameScene::MakeRow(engine::Scene& scene, engine::Transform* parent) {
    auto& row = scene.Create("Row", parent);
    row.Add<engine::RectTransform>().size = {0, GridLayout::cellWidth};
    auto& layout = row.Add<engine::HorizontalLayoutGroup>();
    layout.spacing = GridLayout::gridSpacing;
    layout.fitToContent = true;
    return row;
}

// The same pattern one level down: a word holds letter cells, cellSpacing apart, so n cells make
// it n * cellWidth + (n - 1) * cellSpacing wide. Its own image has alpha 0 and shows nothing.
SceneObject& GameScene::MakeWord(engine::Scene& scene, engine::Transform* parent) {
    auto& word = scene.Create("WordContainer", parent);
    word.Add<engine::RectTransform>().size = {0, GridLayout::cellWidth};
    AddImage(word, "", Color{1, 1, 1, 0});
    auto& layout = word.Add<engine::HorizontalLayoutGroup>();
    layout.spacing = GridLayout::cellSpacing;
    layout.fitToContent = true;
    word.Add<WordContainerData>();
    return word;
}

namespace {

// The pool receives the makers, not finished objects, so the look of cells and bubbles is decided
// in this file alone.
void BuildPool(engine::Scene& scene) {
    auto& pool = scene.Create("GameObjectPool").Add<GameObjectPool>();
    pool.squareWordObject = &GameScene::MakeCell;
    pool.circleWordObject = &GameScene::MakeBubble;
}

// The night sky, its light gathered behind the bubbles.
void BuildBoardBackdrop(engine::Scene& scene) {
    auto& back = engine::Canvas::Create(scene, "Backdrop");
    // A negative order keeps the sky behind the main canvas and behind the bubble sprites, which
    // use orders 1 to 3.
    back.sortingOrder = -1;
    AddImage(UiObject(scene, "Sky", back.Owner(), {.w = 1080, .h = 1920}), "", kNight);
    // The bubble area is given in world units, so its y is multiplied by 100 to get design pixels:
    // -2.3 becomes -230. Moving the area moves the light along with it.
    AddImage(UiObject(scene, "BoardLight", back.Owner(), {.y = kBubblePanelAt.y * 100, .w = 1500, .h = 1300}),
             "Glow", kBoardGlow);
    AddImage(UiObject(scene, "TopLight", back.Owner(), {.y = 640, .w = 1400, .h = 700}), "Glow",
             Color::Hex(0x7b5fc7, 0.35f));
}

// The top bar: home, where the player stands, and the gems. The progress panels inside fill
// themselves in once they exist; until then the bar shows the stored values as the scene opens.
SceneObject& BuildTopBar(engine::Scene& scene, SceneObject& canvas, const std::string& name, bool daily) {
    auto& bar = UiObject(scene, name, canvas, {.anchor = Anchor::Top, .y = -16, .w = 1040, .h = 128});
    AddImage(bar, "Panel", kBar);
    auto& home = AddButton(scene, "HomeButton", bar, {.anchor = Anchor::Left, .x = 20, .w = 104, .h = 104},
                           "Circle", kButton);
    AddIcon(scene, home.Owner(), "IconHome", {.w = 60, .h = 60});
    // Home saves the level in progress, hands the pooled objects back and opens the menu.
    auto& nav = bar.Add<ChangeScene>();
    home.AddListener([&nav] { nav.LoadMainMenuScene(); }, &nav);

    auto& label = UiObject(scene, "LevelText", bar, {.x = -40, .w = 560, .h = 100});
    std::string text;
    if (daily) {
        text = Phrase("UI/Daily", "Günlük Bulmaca") + "  " +
               std::to_string(engine::PlayerPrefs::GetInt(Constants::dailyGameLevel) + 1) + "/5";
        AddIcon(scene, bar, "IconCalendar", {.x = -330, .w = 64, .h = 64}, kGold);
    } else {
        text = Phrase("LEVEL", "SEVİYE") + " " +
               std::to_string(engine::PlayerPrefs::GetInt(Constants::userLevel) + 1);
    }
    AddText(label, text, {.size = 52});

    AddCounterPill(scene, bar, "Budget", {.anchor = Anchor::Right, .x = -20, .w = 280, .h = 92},
                   std::to_string(engine::PlayerPrefs::GetInt(Constants::totalBudget)));
    bar.SetActive(false);
    return bar;
}

engine::Text& BuildTitle(engine::Scene& scene, SceneObject& canvas) {
    return AddRibbon(scene, canvas, "CategoryTitle", {.y = kTitleY, .w = 1000, .h = 104}, "",
                     {.titleName = "CategoryText", .titleInset = {40, 8}, .text = {.size = 48}});
}

struct Grid {
    CreateWordObjects* builder = nullptr;
    engine::RectTransform* rect = nullptr;
};

Grid BuildGrid(engine::Scene& scene, SceneObject& canvas, CurrentWordsContainer& words) {
    // The backing panel is a sibling created before the grid, so it is drawn behind the cells. It
    // gets no size here, since the fitter receives its rectangle together with the grid's.
    auto& board = UiObject(scene, "GridBoard", canvas, {.y = kGridY});
    AddImage(board, "Panel", Color::Hex(0x11163a, 0.45f));
    auto& grid = UiObject(scene, "Grid", canvas, {.y = kGridY, .w = GridLayout::maxWidth, .h = kGridRoom.y});
    auto& layout = grid.Add<engine::VerticalLayoutGroup>();
    layout.spacing = kRowGap;
    layout.fitToContent = true;
    auto& builder = grid.Add<CreateWordObjects>();
    builder.currentWordContainer = &words;
    builder.rowObject = &GameScene::MakeRow;
    builder.wordContainerObject = &GameScene::MakeWord;
    auto& fitter = grid.Add<GridFitter>();
    fitter.grid = grid.Get<engine::RectTransform>();
    fitter.room = kGridRoom;
    fitter.backing = board.Get<engine::RectTransform>();
    return {&builder, grid.Get<engine::RectTransform>()};
}

struct InputField {
    SceneObject* background = nullptr;
    engine::Text* text = nullptr;
    SceneObject* deleteButton = nullptr;
};

InputField BuildInputField(engine::Scene& scene, SceneObject& canvas) {
    auto& field = UiObject(scene, "InputField", canvas, {.y = kInputY, .w = 720, .h = 112});
    AddImage(field, "Button", Color::White());
    auto& text =
        AddLabel(scene, field, "InputText", {.y = 4, .w = 680, .h = 104}, "", {.size = 62, .color = kInk});
    field.SetActive(false);
    // The button hangs on the canvas beside the field, not inside it, so the two are shown and
    // hidden separately. The field ends at x = 360 and the button starts at 432 - 50 = 382, which
    // leaves a gap of 22.
    auto& del = AddButton(scene, "DeleteButton", canvas, {.x = 432, .y = kInputY, .w = 100, .h = 100},
                          "Circle", kDelete);
    AddIcon(scene, del.Owner(), "IconClose", {.w = 54, .h = 54});
    del.Owner().SetActive(false);
    return {&field, &text, &del.Owner()};
}

void BuildBottomCatcher(engine::Scene& scene) {
    auto& catcher = scene.Create("BottomBoxCollider");
    // The box covers y from -11.6 to -10.0. The design height of 1920 pixels ends at -9.6, so a
    // bubble has to drop out of view before it touches the catcher. A width of 40 reaches far past
    // both sides.
    catcher.GetTransform().localPosition = {0, -10.8f, 0};
    catcher.Add<engine::BoxCollider2D>().size = {40, 1.6f};
    catcher.Add<BottomBoxCollider>();
}

// Walls that keep the bubbles on the open part of the screen: from the bottom of the input field
// down to the top of the hint bar, around the video button over it, and between the screen's
// sides. A bubble pushed under a button's picture was hidden by it, and a finger on it pressed the
// button instead. Fingers pass through the walls.
void BuildBubbleWalls(engine::Scene& scene, const engine::RectTransform& ceiling,
                      const engine::RectTransform& floor,
                      std::initializer_list<const engine::RectTransform*> keepOut) {
    constexpr float kHalfWidth = engine::Canvas::kWorldWidth / 2;
    constexpr float kHalfHeight = engine::Canvas::kWorldHeight / 2;
    constexpr float kThick = 2;  // beyond the screen, so nothing squeezed hard slips past a corner
    auto& walls = scene.Create("BubbleWalls");
    auto wall = [&](const char* name, engine::Vec2 min, engine::Vec2 max) {
        auto& o = scene.Create(name, walls);
        o.GetTransform().localPosition = {(min.x + max.x) / 2, (min.y + max.y) / 2, 0};
        auto& box = o.Add<engine::BoxCollider2D>();
        box.size = max - min;
        box.friction = 0;
        box.takesTaps = false;
    };
    const float left = -kHalfWidth - kThick, right = kHalfWidth + kThick;
    const float top = kHalfHeight + kThick, bottom = -kHalfHeight - kThick;
    wall("Ceiling", {left, ceiling.GetWorldRect().min.y}, {right, top});
    wall("Floor", {left, bottom}, {right, floor.GetWorldRect().max.y});
    wall("LeftWall", {left, bottom}, {-kHalfWidth, top});
    wall("RightWall", {kHalfWidth, bottom}, {right, top});
    for (const engine::RectTransform* rect : keepOut) {
        const engine::Rect r = rect->GetWorldRect();
        wall("KeepOut", r.min, r.max);
    }
}

}  // namespace

const std::vector<CircleObjectPalette>& GameScene::Palettes() {
    return CircleObjectPalette::Standard();
}

void GameScene::Build(engine::Scene& scene) {
    BuildBudget(scene);
    BuildSingleInstances(scene);
    scene.Create("SendAnalyticFromScene").Add<SendAnalyticFromScene>();
    BuildPool(scene);
    auto& eventSystem = scene.Create("EventSystem").Add<engine::UIDispatcher>();
    scene.Create("LargerText").Add<LargerText>();
    BuildBoardBackdrop(scene);

    // The bubble area first: it seeds the cutting draws when it starts, before the level is built.
    auto& panel = scene.Create("BubblePanel");
    panel.GetTransform().localPosition = kBubblePanelAt;
    auto& bubbles = panel.Add<CreateCircleWordObjects>();
    BuildBottomCatcher(scene);

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();
    auto& words = top.Add<CurrentWordsContainer>();
    SceneObject& classicBar = BuildTopBar(scene, top, "UpperInfoPanel", false);
    SceneObject& dailyBar = BuildTopBar(scene, top, "DailyUpperInfoPanel", true);
    engine::Text& title = BuildTitle(scene, top);
    Grid grid = BuildGrid(scene, top, words);
    grid.builder->categoryText = &title;
    InputField field = BuildInputField(scene, top);
    HintBarParts hints = BuildHintBar(scene, top);

    bubbles.currentWordContainer = &words;
    bubbles.createWordObjects = grid.builder;

    auto& input = top.Add<InputManager>();
    input.createWordObjects = grid.builder;
    input.playerInput = field.text;
    input.playerInputBackground = field.background;
    input.deleteInputButton = field.deleteButton;
    input.circleObjectPalette = Palettes();
    input.eventSystem = &eventSystem;
    field.deleteButton->Get<engine::Button>()->AddListener(
        [&input] { input.CloseBackgorundImageResetPlayerInput(); }, &input);

    auto& animations = top.Add<StartAnimations>();
    animations.circleObjectPanel = &panel.GetTransform();
    animations.squareObjectPanel = &grid.rect->GetTransform();
    animations.inputManager = &input;

    auto& shuffle = hints.shuffle->Owner().Add<ShuffleCircleObjects>();
    shuffle.circleObjectPanel = &panel.GetTransform();
    hints.shuffle->AddListener([&shuffle] { shuffle.ShuffleThem(); }, &shuffle);

    Lessons lessons = BuildLessons(scene, {grid.builder, &bubbles, &input, &hints, &title, &panel});
    WatchRewardedVideo& video = BuildRewardedVideoButton(scene, *hints.bar);
    BuildBubbleWalls(scene, *field.background->Get<engine::RectTransform>(),
                     *hints.bar->Get<engine::RectTransform>(),
                     {video.rewardedVideoButton->Owner().Get<engine::RectTransform>()});
    WireHintButtons(hints, {grid.builder,
                            &bubbles,
                            &input,
                            lessons.tutorial,
                            lessons.hintHand,
                            lessons.handRest,
                            {&classicBar, &dailyBar},
                            &video});
    AddDifficultyLabel(scene, classicBar);
    AddDifficultyLabel(scene, dailyBar);

    // Last, so every part above has started before the level is built.
    auto& controller = scene.Create("GameController").Add<GameController>();
    controller.currentWordContainer = &words;
    controller.createWordObjects = grid.builder;
    controller.createCircleWordObjects = &bubbles;
    controller.startAnimations = &animations;
    controller.upperInfoPanel = &classicBar;
    controller.dailyUpperInfoPanel = &dailyBar;
    controller.tutorial = lessons.tutorial;
    controller.inputManager = &input;
    BuildGameScenePopups(scene, {&input, &controller, &classicBar, &dailyBar});
    WireGameBackKeys(scene);
}

void GameScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(sceneName, &GameScene::Build);
    // A seeded run cuts and shuffles every board from its seed, not from the clock.
    static const int shuffleHook = 0;
    engine::DriverHooks::FollowSeed(&shuffleHook, [](std::uint32_t seed) {
        ShuffleList::Seed(seed);
        CreateCircleWordObjects::seedFromClock = false;
    });
    // A free bubble first, so a word of two equal pieces (YO + YO) can be typed; a selected one
    // only when no free one is left, so a tap can still take it out of the input.
    engine::DriverHooks::findBubble = [&runtime](const std::string& piece) -> SceneObject* {
        // Bubbles hold their letters as UTF-16, so the wanted piece is converted once before the
        // loop. The match is exact, including upper and lower case.
        const std::u16string wanted = engine::Utf8ToUtf16(piece);
        SceneObject* selected = nullptr;
        for (auto* bubble : runtime.FindAllInActiveScene<CircleWordObjectOnClick>()) {
            if (!bubble->middlePoint || bubble->text != wanted) continue;
            // "Boom" remains set after the pop until it is switched off, so a popped bubble still
            // found by the search is passed over as well.
            if (bubble->animator && bubble->animator->GetBool("Boom")) continue;  // already leaving
            // The first free match ends the search. With two YO bubbles, one of them clicked, the
            // free one is returned wherever it stands in the list; with both clicked, the first in
            // the list is.
            if (!bubble->isClicked) return &bubble->Owner();
            if (!selected) selected = &bubble->Owner();
        }
        // Null when no bubble carries the piece, so the caller has to check the result.
        return selected;
    };
}
