/*
 * Checks how layout groups size and place their children, against positions worked out by hand
 * from sizes, spacing, padding and alignment. A test builds a scene in a callback, loads it into a
 * Runtime and then triggers layout, either with RuntimeLoop::AdvanceFrames, which runs the
 * per-frame pass, or with LayoutRebuilder::ForceRebuildImmediate, which needs no frame. Both
 * routes leave their results in the rects' size and the transforms' localPosition, which the tests
 * read back through pointers collected while the scene was built. The last suite compares the two
 * routes with each other instead of using fixed numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Pivot and position stay at their defaults, and the expected numbers below count on a centred
// pivot: a child 100 wide whose left edge lies at -115 is expected at -115 + 50 = -65.
RectTransform& AddRect(Scene& scene, const std::string& name, Transform* parent, Vec2 size) {
    auto& rect = scene.Create(name, parent).Add<RectTransform>();
    rect.size = size;
    return rect;
}

Vec2 XY(const RectTransform& r) {
    return {r.GetTransform().localPosition.x, r.GetTransform().localPosition.y};
}

// The small tolerance absorbs float rounding. The text in `what` has to identify the child or
// level, because a failure is reported at these two lines whoever called.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

struct PlacementCase {
    std::string name;
    bool vertical;
    TextAnchor alignment;
    // The first value insets the left edge and the third the top one: {20, 0, 10, 0} moves the
    // upper left start of a 400 x 400 group from (-200, 200) to (-180, 190).
    RectOffset padding;
    // Turns round the order along the group's main axis, while `expected` stays in child order, so
    // its first entry still belongs to the first child created.
    bool reverse;
    std::vector<Vec2> expected;  // local positions of the three children, in child order
};

// Test names carry the case's name; this keeps GoogleTest from printing the raw bytes too.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutPlacement : public ::testing::TestWithParam<PlacementCase> {};

// A 400 x 400 group with spacing 10 and children of 100x50, 50x50, 60x80.
TEST_P(LayoutPlacement, PlacesChildrenAsOneAlignedBlock) {
    const PlacementCase& c = GetParam();
    Runtime rt(std::make_unique<ManualClock>());
    RuntimeLoop loop{rt};
    std::vector<RectTransform*> children;
    rt.RegisterScene("S", [&](Scene& s) {
        auto& group = s.Create("Group");
        group.Add<RectTransform>().size = {400, 400};
        // The two branches yield references to sibling classes with no conversion between them.
        // Casting one to the base lets the other convert as well, so the settings below are
        // written once for both directions.
        LayoutGroup& layout = c.vertical ? static_cast<LayoutGroup&>(group.Add<VerticalLayoutGroup>())
                                         : group.Add<HorizontalLayoutGroup>();
        layout.spacing = 10;
        layout.childAlignment = c.alignment;
        layout.padding = c.padding;
        layout.reverseArrangement = c.reverse;
        for (Vec2 size : {Vec2{100, 50}, Vec2{50, 50}, Vec2{60, 80}})
            children.push_back(&AddRect(s, "Child", &group.GetTransform(), size));
    });
    // The load runs the builder registered above, so `children` is filled before the loop below
    // reads it. The frame that follows runs the layout pass.
    rt.LoadImmediately("S");
    loop.AdvanceFrames(1);
    for (std::size_t i = 0; i < children.size(); ++i)
        ExpectNear(XY(*children[i]), c.expected[i], c.name + " child " + std::to_string(i));
}

// Along a row the block is 100 + 50 + 60 plus two gaps of 10, so 230 long. Centred, it starts at
// -115, which puts the centres at -65, 20 and 85. Reversed, the 60 wide child comes first at -115
// + 30 = -85. Across the row each child is aligned by its own height: at a top edge of 190 the 50
// high ones sit at 165 and the 80 high one at 150. A column is 50 + 50 + 80 + 20 = 200 long and
// runs downwards from 100, giving 75, 15 and -60.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutPlacement,
    ::testing::Values(
        PlacementCase{
            "RowMiddleCenter", false, TextAnchor::MiddleCenter, {}, false, {{-65, 0}, {20, 0}, {85, 0}}},
        PlacementCase{"RowUpperLeftPadded",
                      false,
                      TextAnchor::UpperLeft,
                      {20, 0, 10, 0},
                      false,
                      {{-130, 165}, {-45, 165}, {20, 150}}},
        PlacementCase{"RowLowerRight",
                      false,
                      TextAnchor::LowerRight,
                      {},
                      false,
                      {{20, -175}, {105, -175}, {170, -160}}},
        PlacementCase{
            "RowReversed", false, TextAnchor::MiddleCenter, {}, true, {{65, 0}, {-20, 0}, {-85, 0}}},
        PlacementCase{
            "ColumnMiddleCenter", true, TextAnchor::MiddleCenter, {}, false, {{0, 75}, {0, 15}, {0, -60}}},
        PlacementCase{"ColumnUpperLeftPadded",
                      true,
                      TextAnchor::UpperLeft,
                      {20, 0, 10, 0},
                      false,
                      {{-130, 165}, {-155, 105}, {-150, 30}}}),
    [](const auto& info) { return info.param.name; });

// Scale and activity are treated differently: a cell that is popping in from scale zero must not
// make its neighbours jump, while a cell that is switched off closes its gap.
TEST(LayoutGroup, ChildScaledToZeroKeepsItsRoomAnInactiveOneTakesNone) {
    Runtime rt(std::make_unique<ManualClock>());
    RuntimeLoop loop{rt};
    std::vector<RectTransform*> cells;
    rt.RegisterScene("S", [&](Scene& s) {
        auto& row = s.Create("Row");
        row.Add<RectTransform>();
        auto& layout = row.Add<HorizontalLayoutGroup>();
        layout.fitToContent = true;
        for (int i = 0; i < 3; ++i) cells.push_back(&AddRect(s, "Cell", &row.GetTransform(), {100, 100}));
    });
    rt.LoadImmediately("S");
    cells[0]->GetTransform().localScale = Vec3::Zero();
    loop.AdvanceFrames(1);
    // The zero-scaled cell still counts as 100 wide, so the row is 300 long, runs from -150 to 150
    // and has its third centre at 100.
    EXPECT_FLOAT_EQ(XY(*cells[2]).x, 100);

    cells[1]->Owner().SetActive(false);
    loop.AdvanceFrames(1);
    // Two cells remain, so the fitted row shrinks from 300 to 200 and the last cell moves from 100
    // to 50.
    EXPECT_FLOAT_EQ(rt.FindObject("Row")->Get<RectTransform>()->size.x, 200);
    EXPECT_FLOAT_EQ(XY(*cells[2]).x, 50);
}

// A pooled row is switched off and on with every level: while off it places nothing, and once on again
// it places in the next frame, hooked to the frame once however often it was switched.
TEST(LayoutGroup, ASwitchedOffGroupWaitsAndPlacesOnceOnAgain) {
    Runtime rt(std::make_unique<ManualClock>());
    RuntimeLoop loop{rt};
    std::vector<RectTransform*> cells;
    rt.RegisterScene("S", [&](Scene& s) {
        auto& row = s.Create("Row");
        row.Add<RectTransform>();
        row.Add<HorizontalLayoutGroup>().fitToContent = true;
        for (int i = 0; i < 2; ++i) cells.push_back(&AddRect(s, "Cell", &row.GetTransform(), {100, 100}));
    });
    rt.LoadImmediately("S");
    loop.AdvanceFrames(1);
    // Taken after a settled frame as the baseline. A group that hooked itself again on each switch
    // without unhooking would make this count grow.
    const std::size_t hooks = rt.tweenPhase.Count();
    SceneObject& row = *rt.FindObject("Row");
    for (int i = 0; i < 3; ++i) {
        row.SetActive(false);
        row.SetActive(true);
    }
    row.SetActive(false);
    // Added while the row is off, so that the row has a pending change: a pass that ignored the
    // switch would widen it to 250 at once.
    cells.push_back(&AddRect(*row.GetScene(), "Cell", &row.GetTransform(), {50, 100}));
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(row.Get<RectTransform>()->size.x, 200) << "placed while switched off";
    row.SetActive(true);
    loop.AdvanceFrames(1);
    // 100 + 100 + 50 with no spacing set. The row then starts at -125, and the new cell has its
    // centre at -125 + 200 + 25 = 100.
    EXPECT_FLOAT_EQ(row.Get<RectTransform>()->size.x, 250);
    EXPECT_FLOAT_EQ(XY(*cells[2]).x, 100);
    EXPECT_EQ(rt.tweenPhase.Count(), hooks);
}

// With childControlWidth the group writes the children's widths instead of reading them, so the 10
// given to each cell is overwritten.
TEST(LayoutGroup, ControlledWidthSharesTheInnerLength) {
    Runtime rt(std::make_unique<ManualClock>());
    std::vector<RectTransform*> cells;
    rt.RegisterScene("S", [&](Scene& s) {
        auto& row = s.Create("Row");
        row.Add<RectTransform>().size = {400, 100};
        auto& layout = row.Add<HorizontalLayoutGroup>();
        layout.spacing = 20;
        layout.childControlWidth = true;
        for (int i = 0; i < 3; ++i) cells.push_back(&AddRect(s, "Cell", &row.GetTransform(), {10, 100}));
    });
    rt.LoadImmediately("S");
    // No RuntimeLoop exists in this test: the forced rebuild must give the full result without a
    // frame having run.
    LayoutRebuilder::ForceRebuildImmediate(*rt.FindObject("Row")->Get<RectTransform>());
    // Two gaps of 20 leave 360 of the 400, which is 120 for each of the three cells. The first
    // centre is then -200 + 60 = -140, and the last mirrors it.
    for (auto* cell : cells) EXPECT_FLOAT_EQ(cell->size.x, 120);
    EXPECT_FLOAT_EQ(XY(*cells[0]).x, -140);
    EXPECT_FLOAT_EQ(XY(*cells[2]).x, 140);
}

// The answer grid: a column of rows of words of letter cells, each fitted to its content.
class NestedGrid : public ::testing::Test {
protected:
    // Builds and loads the tree but runs no frame, so each test chooses whether a frame or a
    // forced rebuild does the first layout.
    void SetUp() override {
        rt.RegisterScene("S", [this](Scene& s) {
            auto& canvas = Canvas::Create(s);
            canvas.Owner().Add<RectTransform>().size = {Canvas::kDesignWidth, Canvas::kDesignHeight};
            grid = &Group<VerticalLayoutGroup>(s, "Grid", &canvas.GetTransform(), 20);
            // The first row holds words of 3 and 2 cells, the second a single word of 4. `words`
            // is therefore indexed across the rows: 0 and 1 lie in the first row, 2 in the second.
            for (const auto& lengths : {std::vector<int>{3, 2}, std::vector<int>{4}}) {
                auto& row = Group<HorizontalLayoutGroup>(s, "Row", &grid->GetTransform(), 30);
                rows.push_back(&row);
                for (int length : lengths) {
                    auto& word = Group<HorizontalLayoutGroup>(s, "Word", &row.GetTransform(), 5);
                    words.push_back(&word);
                    for (int i = 0; i < length; ++i)
                        lastCell = &AddRect(s, "Cell", &word.GetTransform(), {100, 100});
                }
            }
        });
        rt.LoadImmediately("S");
    }

    // Makes an object that is both a group and a child of the group above it. It fits its content,
    // so its size is a result of its children's sizes, and the parent can be sized correctly only
    // after it.
    template <class G>
    RectTransform& Group(Scene& s, const std::string& name, Transform* parent, float spacing) {
        auto& o = s.Create(name, parent);
        auto& g = o.Add<G>();
        g.spacing = spacing;
        g.fitToContent = true;
        return o.Add<RectTransform>();
    }

    // The sizes build up from the inside: a word of 3 is 3 * 100 + 2 * 5 = 310, the first row 310
    // + 30 + 205 = 545. The grid takes the widest row, 545, and the height 100 + 20 + 100 = 220.
    void ExpectSettled() {
        ExpectNear(words[0]->size, {310, 100}, "word of 3");
        ExpectNear(words[1]->size, {205, 100}, "word of 2");
        ExpectNear(words[2]->size, {415, 100}, "word of 4");
        ExpectNear(rows[0]->size, {545, 100}, "first row");
        ExpectNear(grid->size, {545, 220}, "grid");
        // Last cell: row 2 sits 60 px below the grid's centre, the cell is the 4th of a centred word.
        Vec3 world = lastCell->GetTransform().GetPosition();
        // The 4th cell of a word 415 wide has its centre at -207.5 + 3 * 105 + 50 = 157.5 design
        // px, and the canvas maps 100 of those to one world unit. This also needs the narrower
        // second row to be centred in the grid, which rests on the default alignment.
        EXPECT_NEAR(world.x, 1.575, 1e-4);
        EXPECT_NEAR(world.y, -0.6, 1e-4);
    }

    // Must be declared before `loop`, which is constructed from it: members are initialised in the
    // order of their declaration.
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
    RectTransform* grid = nullptr;
    RectTransform* lastCell = nullptr;
    std::vector<RectTransform*> rows, words;
};

// Nothing has been laid out yet when the call is made on the outermost rect, so words, rows and
// grid must all be resolved in it, inner levels before outer ones.
TEST_F(NestedGrid, ForceRebuildImmediateSettlesEveryLevelInOneCall) {
    LayoutRebuilder::ForceRebuildImmediate(*grid);
    ExpectSettled();
}

TEST_F(NestedGrid, FramePassSettlesInOneFrameAndFollowsANewCell) {
    loop.AdvanceFrames(1);
    ExpectSettled();

    // A cell added to the first word widens the word, its row and the grid by the next frame.
    Scene& scene = *rt.ActiveScene();
    AddRect(scene, "Cell", &words[0]->GetTransform(), {100, 100});
    loop.AdvanceFrames(1);
    // Four cells now give 4 * 100 + 3 * 5 = 415, and the row and grid follow with 415 + 30 + 205 =
    // 650.
    EXPECT_FLOAT_EQ(words[0]->size.x, 415);
    EXPECT_FLOAT_EQ(grid->size.x, 650);
}

// The frame pass must place children when an input of the layout changes and not on each frame,
// otherwise it would overwrite a position that an animation is driving.
TEST_F(NestedGrid, ChildMovedByHandStaysUntilTheLayoutChanges) {
    loop.AdvanceFrames(1);
    words[1]->GetTransform().localPosition.y = 300;  // a word flying in
    loop.AdvanceFrames(2);
    EXPECT_FLOAT_EQ(words[1]->GetTransform().localPosition.y, 300);
}

TEST_F(NestedGrid, TweenedCellSizeIsLaidOutInTheSameFrame) {
    loop.AdvanceFrames(1);
    // The duration is short enough for the ten frames below to finish it, as the check for the
    // full 200 after the loop requires.
    DOSizeDelta(*lastCell, {200, 100}, 0.1f);
    for (int frame = 0; frame < 10; ++frame) {
        loop.AdvanceFrames(1);
        // The other three cells and the three gaps make 3 * 100 + 3 * 5 = 315. Comparing with the
        // cell's current size in each frame shows that layout runs after the tweens: in the
        // opposite order the word would lag one frame behind while the size is changing.
        EXPECT_FLOAT_EQ(words[2]->size.x, 315 + lastCell->size.x) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(lastCell->size.x, 200);
}

// Groups that join the tree later, either way they come: made apart and moved in, or added to an
// object already inside it. A rebuild reaches both, though neither was there when the tree was made.
TEST_F(NestedGrid, GroupsThatJoinLaterAreLaidOutToo) {
    Scene& scene = *rt.ActiveScene();
    auto& apart = Group<HorizontalLayoutGroup>(scene, "Word", nullptr, 5);
    for (int i = 0; i < 2; ++i) AddRect(scene, "Cell", &apart.GetTransform(), {100, 100});
    // The group is complete, with its cells, before it enters the tree, so joining has to be
    // noticed through the change of parent.
    apart.GetTransform().SetParent(&rows[1]->GetTransform(), false);

    // Starts as a plain rect of width 0 with children but no group. The group is added to it
    // below, when it is already inside the row.
    auto& plain = AddRect(scene, "Word", &rows[1]->GetTransform(), {0, 100});
    for (int i = 0; i < 3; ++i) AddRect(scene, "Cell", &plain.GetTransform(), {100, 100});
    auto& late = plain.Owner().Add<HorizontalLayoutGroup>();
    late.spacing = 5;
    late.fitToContent = true;

    LayoutRebuilder::ForceRebuildImmediate(*grid);
    ExpectNear(apart.size, {205, 100}, "word made apart");
    ExpectNear(plain.size, {310, 100}, "word given its group late");
    ExpectNear(rows[1]->size, {415 + 30 + 205 + 30 + 310, 100}, "second row");
    // A further frame must leave the forced result as it is, which shows that the two routes agree
    // on the late groups.
    loop.AdvanceFrames(1);
    ExpectNear(rows[1]->size, {415 + 30 + 205 + 30 + 310, 100}, "second row after a frame");
}

}  // namespace

namespace {

// Each change that moves the layout, made after a settled frame: the next frame's pass must notice
// it, and so place everything where a forced rebuild would.
struct ChangeCase {
    // Becomes part of the test's name, so it must be unique in the table and use letters, digits
    // and underscores alone.
    std::string name;
    // Receives the cell list by mutable reference, so that a change which adds a child can append
    // it and have it compared too.
    std::function<void(HorizontalLayoutGroup&, std::vector<RectTransform*>&)> change;
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutNoticesChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(LayoutNoticesChange, TheNextFramePlacesAsAForcedRebuildWould) {
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
    HorizontalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> cells;
    rt.RegisterScene("S", [&](Scene& s) {
        auto& o = s.Create("Row");
        group = &o.Add<HorizontalLayoutGroup>();
        group->spacing = 10;
        // The three cells and two gaps take 250 of the 600, which leaves spare room for alignment
        // and padding to act in.
        o.Add<RectTransform>().size = {600, 200};
        for (float w : {100.0f, 50.0f, 80.0f})
            cells.push_back(&AddRect(s, "Cell", &o.GetTransform(), {w, 40}));
    });
    rt.LoadImmediately("S");
    // Lets the pass settle first, so that what the next frame does is owed to the change and not
    // to the first layout.
    loop.AdvanceFrames(2);
    GetParam().change(*group, cells);
    loop.AdvanceFrames(1);
    // Copied out before the forced rebuild, which writes to the same transforms. Comparing
    // afterwards without the copy would compare the cells with themselves.
    std::vector<Vec2> framed;
    for (auto* c : cells) framed.push_back(XY(*c));
    LayoutRebuilder::ForceRebuildImmediate(*group->Owner().Get<RectTransform>());
    for (std::size_t i = 0; i < cells.size(); ++i)
        ExpectNear(framed[i], XY(*cells[i]), GetParam().name + ", cell " + std::to_string(i));
}

// One entry for each input tried, on a child, on the list of children or on the group. If the
// frame pass overlooks one, the cells keep their old places and differ from the forced result.
INSTANTIATE_TEST_SUITE_P(
    EachInput, LayoutNoticesChange,
    ::testing::Values(
        ChangeCase{"child_size", [](auto&, auto& c) { c[0]->size.x = 200; }},
        ChangeCase{"child_pivot",
                   [](auto&, auto& c) {
                       c[1]->pivot = {0, 1};
                   }},
        ChangeCase{"child_switched_off", [](auto&, auto& c) { c[1]->Owner().SetActive(false); }},
        ChangeCase{"child_reordered", [](auto&, auto& c) { c[2]->GetTransform().SetAsFirstSibling(); }},
        ChangeCase{"child_added",
                   [](auto& g, auto& c) {
                       c.push_back(&AddRect(*g.Owner().GetScene(), "Cell", &g.GetTransform(), {30, 40}));
                   }},
        ChangeCase{"reversed", [](auto& g, auto&) { g.reverseArrangement = true; }},
        ChangeCase{"last_child_resized_when_reversed",
                   [](auto& g, auto& c) {
                       g.reverseArrangement = true;
                       // Settles the reversed order first, so that the size set next is the one
                       // change left for the frame to notice. The last child is now the first one
                       // placed, and its width shifts those after it.
                       LayoutRebuilder::ForceRebuildImmediate(*g.Owner().template Get<RectTransform>());
                       c[2]->size.x = 300;
                   }},
        ChangeCase{"spacing", [](auto& g, auto&) { g.spacing = 40; }},
        ChangeCase{"padding", [](auto& g, auto&) { g.padding.left = 70; }},
        ChangeCase{"alignment", [](auto& g, auto&) { g.childAlignment = TextAnchor::UpperLeft; }},
        ChangeCase{"own_size", [](auto& g, auto&) { g.Owner().template Get<RectTransform>()->size.x = 300; }},
        ChangeCase{"own_pivot",
                   [](auto& g, auto&) {
                       g.Owner().template Get<RectTransform>()->pivot = {0, 0};
                   }},
        ChangeCase{"controls_width", [](auto& g, auto&) { g.childControlWidth = true; }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
