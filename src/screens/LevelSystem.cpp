/*
 * Builds the level map: a row for each title, holding a button for each of its inner categories.
 * Awake takes the level list that CreateTitles walks, so it has to run before the first OnEnable,
 * which builds the map a single time. Open, solved and start level all follow from comparing the
 * saved user level with a running count of levels, and are passed to InnerLevelButton and
 * TitleButton.
 */
#include "screens/LevelSystem.h"

#include <spdlog/spdlog.h>

#include <string>

#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/InnerLevelButton.h"
#include "screens/TitleButton.h"

namespace {

// A missing child or one without a Text is skipped silently, so a template may leave a label out.
void SetChildText(engine::SceneObject& object, const char* child, const std::string& text) {
    if (auto* found = object.Find(child))
        if (auto* label = found->Get<engine::Text>()) label->SetText(text);
}

}  // namespace

void LevelSystem::Awake() {
    titleInnerHeight = titleInnerTemplateSize.y;
    if (LevelManager::instance) levelSystemInfo = LevelManager::instance->levelSystemInfo;
}

void LevelSystem::OnEnable() {
    if (created_) return;
    // Set before building, so a build that stops early is not tried again and a second enabling
    // doesn't double the rows. The map keeps the progress read at the first enabling.
    created_ = true;
    CreateTitles();
}

void LevelSystem::CreateTitles() {
    if (!titleTemplate || !titleInnerTemplate || !panelTransform) return;
    if (colorPalette.size() < levelSystemInfo.levelInfo.size())
        spdlog::warn("level map: {} palette colours for {} titles; the later titles repeat the first colours",
                     colorPalette.size(), levelSystemInfo.levelInfo.size());
    const int userLevel = engine::PlayerPrefs::GetInt(Constants::userLevel);
    // A row is a stage (a group of levels), and a title counts its finished stages: neither is
    // called a level, which is what the player plays.
    const std::string stageWord = engine::Localization::Get("UI/Stage");
    const std::string stagesDoneWord = engine::Localization::Get("UI/StagesDone");
    const int paletteSize = static_cast<int>(colorPalette.size());
    auto paletteColor = [&](int c) {
        // c can be as large as the title's index, so it wraps: with 3 colours, c = 4 gives colour
        // 1. An empty palette gives white and avoids a modulo by zero.
        return paletteSize > 0 ? colorPalette[c % paletteSize] : engine::Color::White();
    };

    int first = 0;         // first classic level of the next inner category
    int innersBefore = 0;  // inner categories of the earlier titles
    int c = 0;
    const auto& titles = levelSystemInfo.levelInfo;
    for (std::size_t t = 0; t < titles.size(); ++t) {
        const Title& title = titles[t];
        engine::SceneObject& row = GetRuntime().Instantiate(titleTemplate, panelTransform);
        // Numbered names, so QA tools can reach every row and button by its path.
        row.SetName(row.Name() + std::to_string(t + 1));
        // The title template's child order matters: header first, inner panel second.
        engine::SceneObject* header = row.Child(0);
        engine::SceneObject* innerPanel = row.Child(1);
        if (!header || !innerPanel) {
            spdlog::error("level map: a title row needs a header and an inner panel; the map stops here");
            return;
        }
        SetChildText(*header, "Text", engine::Localization::Get(title.titleName));
        c = c < paletteSize ? static_cast<int>(t) : 0;
        // Kept because first moves on in the loop below, while the title's own lock depends on its
        // first level.
        const int levelsBefore = first;
        int solved = 0;
        const int innerCount = static_cast<int>(title.innerLevel.size());
        for (int j = 0; j < innerCount; ++j) {
            const int n = title.innerLevel[j].innerLevelCount;
            // Levels count from 0 through all titles, and this inner category covers m up to m + n
            // - 1. With m = 5 and n = 4 it opens at user level 5 and is solved at 9.
            const int m = first;
            engine::SceneObject& innerObject =
                GetRuntime().Instantiate(titleInnerTemplate, &innerPanel->GetTransform());
            innerObject.SetName(innerObject.Name() + std::to_string(innersBefore + j + 1));
            SetChildText(innerObject, "Text", stageWord + " " + std::to_string(innersBefore + j + 1));
            if (auto* inner = innerObject.Get<InnerLevelButton>()) {
                inner->SetBackgroundColor(paletteColor(c));
                inner->isOpen = m <= userLevel;
                inner->isSolved = m + n <= userLevel;
                // The inner category in progress resumes at the user's level; a solved one replays
                // from its start. For levels 5 to 8, user level 7 starts at 7, user level 9 at 5.
                const int start = (m <= userLevel && userLevel < m + n) ? userLevel : m;
                // The info index runs on across titles and counts from 0, one less than the number
                // shown on the button.
                inner->SetLevels(start, n, innersBefore + j);
            }
            if (m + n <= userLevel) ++solved;
            // Clamped to 0 and n: for levels 5 to 8, user level 3 gives "0/4", 7 gives "2/4" and
            // 12 gives "4/4".
            const int done = m + n < userLevel ? n : (userLevel < m ? 0 : userLevel - m);
            SetChildText(innerObject, "LevelText", std::to_string(done) + "/" + std::to_string(n));
            // Advanced even if the object has no InnerLevelButton, since the ranges of all later
            // inner categories build on it.
            first = m + n;
        }
        SetChildText(*header, "InnerCountText",
                     std::to_string(solved) + "/" + std::to_string(innerCount) + " " + stagesDoneWord);
        // A title opens once the user reaches its first level, so one starting at level 9 opens at
        // user level 9. A locked title's header keeps the template's colours and button state.
        if (levelsBefore <= userLevel) {
            if (auto* titleButton = header->Get<TitleButton>()) {
                titleButton->isLevelOpen = true;
                titleButton->SetColors(paletteColor(c));
            }
            if (auto* button = header->Get<engine::Button>()) button->interactable = true;
            ++c;
        }
        innersBefore += innerCount;
    }
}
