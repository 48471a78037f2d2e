/*
 * Assembles a playable board by hand and wires its components together with raw pointers into the
 * same scene. Register ties Build to the game scene's name, so it runs for a test's Open and
 * equally when the code under test reloads that scene. Build takes its words from the static
 * SmallBoard::words, which Open fills before loading and a later reload reuses. The accessors
 * search the active scene at each call, so a reference taken before a load must not be used after
 * it.
 */
#include "board/SmallBoard.h"

#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/LevelCompletion.h"
#include "board/SaveGame.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "screens/DailyInfoPanel.h"
#include "services/AdController.h"
#include "services/EventManager.h"

namespace {

// The popup starts inactive and fully transparent. Its CanvasGroup is already attached, so a
// caller can fetch it with Get.
engine::SceneObject& Popup(engine::Scene& scene, const char* name, engine::SceneObject& parent) {
    auto& popup = scene.Create(name, parent);
    popup.Add<engine::CanvasGroup>().alpha = 0;
    popup.SetActive(false);
    return popup;
}

// Build adds exactly one of each type requested through this helper, so the component found is the
// one meant. A missing one is reported as a test failure.
template <class T>
T& Only(engine::Runtime& runtime) {
    T* found = runtime.FindInActiveScene<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
}

}  // namespace

void SmallBoard::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(Constants::gameSceneName, &SmallBoard::Build);
}

void SmallBoard::Build(engine::Scene& scene) {
    // Counts reloads as well as opens: two opens and one completed level give 3.
    ++loads;
    // The single instances come first, so they exist by the time the board's components and the
    // controller are added.
    scene.Create("LevelManager").Add<LevelManager>();
    scene.Create("BudgetManager").Add<BudgetManager>();
    scene.Create("GameDifficultyLevel").Add<GameDifficultyLevel>();
    scene.Create("AchievementsManager").Add<AchievementsManager>();
    scene.Create("EventManager").Add<EventManager>();
    scene.Create("AdController").Add<AdController>();
    scene.Create("InfoManager").Add<InfoManager>();
    scene.Create("GameObjectPool").Add<GameObjectPool>();

    auto& board = scene.Create("Board");
    auto& wordList = board.Add<CurrentWordsContainer>();
    auto& grid = board.Add<CreateWordObjects>();
    grid.currentWordContainer = &wordList;
    // A word's text goes to three places that must agree: its container, the grid's pair and the
    // current word list. The order of words here is the grid order that a saved record follows.
    for (const std::u16string& text : words) {
        auto& wordObject = scene.Create("Word", board);
        auto& word = wordObject.Add<WordContainerData>();
        word.containerText = text;
        // One cell is made per UTF-16 unit. Letters such as Ö and Ş take one unit each, so GÖL
        // gets three cells and a cell's index equals the letter's position.
        for (char16_t letter : text) {
            auto& cell = scene.Create("Cell", wordObject).Add<WordCellData>();
            cell.cellName = std::u16string(1, letter);
            word.containerWordCellsList.push_back(&cell);
        }
        grid.wordContainers.emplace_back(text, &word);
        wordList.currentWordList.push_back(text);
    }

    auto& field = scene.Create("InputField", board);
    field.Add<engine::Image>();
    auto& input = board.Add<InputManager>();
    input.createWordObjects = &grid;
    input.playerInputBackground = &field;
    input.circleObjectPalette = {CircleObjectPalette{engine::Color::Hex(0xffd166), engine::Color::Black()}};

    auto& popups = scene.Create("Popups");
    auto& completion = board.Add<LevelCompletion>();
    completion.inputManager = &input;
    completion.innerCategoryPopup = &Popup(scene, "InnerCategoryPopup", popups);
    // A group of its own on a child object, separate from the one Popup put on the parent, so the
    // two can fade independently.
    completion.innerCategory =
        &scene.Create("InnerCategory", *completion.innerCategoryPopup).Add<engine::CanvasGroup>();
    completion.dailyGamePopup = &Popup(scene, "DailyGamePopup", popups);
    completion.gameOverPopup = &Popup(scene, "GameOverPopup", popups);
    auto& congrats = Popup(scene, "CongratsPopup", popups);
    completion.congratsPopup = congrats.Get<engine::CanvasGroup>();
    auto& bubble = scene.Create("CongratsBubble", congrats);
    // Zero scale keeps the bubble invisible even once its popup is active, until something scales
    // it up.
    bubble.GetTransform().localScale = {0, 0, 0};
    scene.Create("CongratsText", bubble).Add<engine::Text>();
    completion.congratsBubble = &bubble;
    completion.particles = &scene.Create("Particles", popups);
    completion.particles->SetActive(false);
    auto& daily = scene.Create("DailyPanel", popups);
    // One image serves both the panel and the completion side, so a fill set through either
    // pointer shows in both.
    auto& bar = daily.Add<engine::Image>();
    bar.fillMethod = engine::FillMethod::Horizontal;
    auto& panel = daily.Add<DailyInfoPanel>();
    panel.levelProgressBar = &bar;
    completion.dailyInfoPanel = &panel;
    completion.dailyLevelProgress = &bar;
    completion.dailyAwardText = &scene.Create("DailyAwardText", popups).Add<engine::Text>();

    board.Add<SaveGame>().createWordObjects = &grid;

    // Comes last, when everything it points to exists. It shares the grid with the input and the
    // save component, so all of them see the same words.
    auto& controller = scene.Create("GameController").Add<GameController>();
    controller.currentWordContainer = &wordList;
    controller.createWordObjects = &grid;
    controller.inputManager = &input;
}

CreateWordObjects& SmallBoard::Grid(engine::Runtime& runtime) {
    return Only<CreateWordObjects>(runtime);
}
InputManager& SmallBoard::Input(engine::Runtime& runtime) {
    return Only<InputManager>(runtime);
}
LevelCompletion& SmallBoard::Completion(engine::Runtime& runtime) {
    return Only<LevelCompletion>(runtime);
}
GameController& SmallBoard::Controller(engine::Runtime& runtime) {
    return Only<GameController>(runtime);
}
SaveGame& SmallBoard::Saver(engine::Runtime& runtime) {
    return Only<SaveGame>(runtime);
}

// The text must match a word of the last build exactly; any other text is reported as a test
// failure.
WordContainerData& SmallBoard::Word(engine::Runtime& runtime, const std::u16string& text) {
    WordContainerData* word = Grid(runtime).FindWord(text);
    EXPECT_NE(word, nullptr);
    return *word;
}

SmallBoardTest::SmallBoardTest() {
    SmallBoard::Register(Runtime());
    // Static state outlives a test, so the count and the mode are reset here for each one.
    SmallBoard::loads = 0;
    GameController::gameMode = GameMode::Classic;
}

SmallBoardTest::~SmallBoardTest() {
    // The shutdown comes before the mode is reset, so components still see the test's own mode
    // while they are torn down.
    ShutDown();
    GameController::gameMode = GameMode::Classic;
}

void SmallBoardTest::Open(std::vector<std::u16string> words) {
    // Must precede the load, because Build reads the list while the scene loads.
    SmallBoard::words = std::move(words);
    Load(Constants::gameSceneName);
}

void SmallBoardTest::Solve(const std::u16string& text) {
    WordContainerData& word = Word(text);
    // The order is that of a real find: the word is marked for saving, its cells are shown, and
    // only then does the completion side receive it, with nothing left to reveal.
    word.CanSave();
    for (auto* cell : word.containerWordCellsList) cell->ShowWordCell();
    Completion().PrepareForNextLevel(&word);
}
