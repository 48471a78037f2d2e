/*
 * Registers a scene built entirely in code, loads it, and then lets a test put its own words and
 * pieces on the board. The scene callback creates the components, wires them to each other and
 * stores pointers to them in the fixture, so those pointers are usable after the load. A level is
 * then built in a fixed order: the words fill the grid, the pieces become bubbles, and the entry
 * animation plays while simulated time passes.
 */
#include "board/BoardFixture.h"

#include "app/SimulatedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/GameScene.h"

BoardFixture::BoardFixture() {
    Runtime().RegisterScene(kScene, [this](engine::Scene& scene) {
        auto& pool = scene.Create("GameObjectPool").Add<GameObjectPool>();
        pool.squareWordObject = &GameScene::MakeCell;
        pool.circleWordObject = &GameScene::MakeBubble;
        auto& dispatcher = scene.Create("EventSystem").Add<engine::UIDispatcher>();
        panel = &scene.Create("BubblePanel");
        panel->GetTransform().localPosition = {0, -2.5f, 0};
        bubbles = &panel->Add<CreateCircleWordObjects>();
        auto& canvas = engine::Canvas::Create(scene);
        words = &canvas.Owner().Add<CurrentWordsContainer>();
        auto& gridObject = scene.Create("Grid", canvas.Owner());
        gridObject.GetTransform().localPosition = {0, 500, 0};
        gridObject.Add<engine::RectTransform>().size = {GridLayout::maxWidth, 200};
        gridObject.Add<engine::VerticalLayoutGroup>().spacing = 12;
        // The grid has to exist by now because the bubble component, the input and the animations
        // are all given a reference to it further down.
        grid = &gridObject.Add<CreateWordObjects>();
        grid->currentWordContainer = words;
        grid->rowObject = &GameScene::MakeRow;
        grid->wordContainerObject = &GameScene::MakeWord;
        bubbles->currentWordContainer = words;
        bubbles->createWordObjects = grid;
        auto& field = scene.Create("InputField", canvas.Owner());
        field.Add<engine::RectTransform>().size = {700, 100};
        auto& text = scene.Create("InputText", field).Add<engine::Text>();
        field.Add<engine::Image>();
        field.SetActive(false);
        auto& del = scene.Create("DeleteButton", canvas.Owner());
        del.SetActive(false);
        input = &canvas.Owner().Add<InputManager>();
        input->createWordObjects = grid;
        input->playerInput = &text;
        input->playerInputBackground = &field;
        input->deleteInputButton = &del;
        input->circleObjectPalette = GameScene::Palettes();
        input->eventSystem = &dispatcher;
        animations = &canvas.Owner().Add<StartAnimations>();
        animations->circleObjectPanel = &panel->GetTransform();
        animations->squareObjectPanel = &gridObject.GetTransform();
        animations->inputManager = input;
    });
    Load(kScene);
}

void BoardFixture::BuildGrid(const std::vector<std::u16string>& list) {
    // The grid takes its words from this list and may shorten it: four twelve-letter words leave
    // three in the list after the build.
    words->currentWordList = list;
    grid->CreateNewLevel(GameMode::Classic, 0);
}

void BoardFixture::BuildBubbles(const std::vector<std::u16string>& pieces) {
    // The pieces go in directly, without the cutting step, so a test knows exactly which bubbles
    // it will get.
    bubbles->syllableList = pieces;
    bubbles->InstantiateCircleGameObjects();
}

void BoardFixture::BuildLevel(const std::vector<std::u16string>& list,
                              const std::vector<std::u16string>& pieces) {
    BuildGrid(list);
    BuildBubbles(pieces);
    animations->StartAnimationsInOrder();
    // Bubbles are created inactive, so a test that taps or measures them needs the entry to have
    // run first.
    Advance(6.0);
}

WordContainerData& BoardFixture::Word(const std::u16string& text) const {
    WordContainerData* word = grid->FindWord(text);
    EXPECT_NE(word, nullptr);
    return *word;
}

CircleWordObjectOnClick& BoardFixture::Bubble(const std::u16string& piece, int nth) const {
    // The text is compared first, so nth counts down on matching pieces alone. With KAR, PUZ, KAR
    // and nth 1, the first KAR lowers nth to 0 and the third bubble is returned.
    for (auto* bubble : bubbles->circleObjectsList)
        if (bubble->text == piece && nth-- == 0) return *bubble;
    ADD_FAILURE() << "no such bubble";
    return *bubbles->circleObjectsList.front();
}

testing::AssertionResult BoardFixture::TapBubble(CircleWordObjectOnClick& bubble) {
    InputResult result = SimulatedInput::Tap(Runtime(), bubble.Owner());
    // The tap has to end on a collider. One that lands on anything else fails, and the detail text
    // becomes the failure message.
    if (!result.ok || result.detail != "collider") return testing::AssertionFailure() << result.detail;
    return testing::AssertionSuccess();
}
