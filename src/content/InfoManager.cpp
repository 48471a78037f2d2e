/*
 * Loads two parallel lists, card texts and card titles, and serves the card at currentInfo from
 * them. Both getters first pull the index into the range the two lists share and then look into
 * one list, so a title and a text asked for in turn belong to the same card. The counts are copies
 * of the list sizes: the pull uses the counts and the lookup uses the lists, so they have to
 * change together.
 */
#include "content/InfoManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "content/ContentLanguage.h"
#include "content/XmlParser.h"
#include "platform/core/SingleInstance.h"

void InfoManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent);
}

void InfoManager::OnEnable() {
    if (activated_ || instance != this) return;
    activated_ = true;
    xmlParser();
}

void InfoManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void InfoManager::xmlParser() {
    // The language is read afresh for each list, as the reader of each list does.
    if (auto texts = XmlParser::GetPopupDatas(ContentLanguage::Code())) {
        infoList = std::move(*texts);
        infoListCount = static_cast<int>(infoList.size());
    }
    if (auto titles = XmlParser::GetPopupTitle(ContentLanguage::Code())) {
        titleList = std::move(*titles);
        titleListCount = static_cast<int>(titleList.size());
    }
    if (titleListCount != infoListCount)
        spdlog::warn("info cards: {} titles but {} texts; the cards past the shorter list are not shown",
                     titleListCount, infoListCount);
}

void InfoManager::CheckCount() {
    // With 5 titles and 3 texts, index 4 becomes 2. If either list is empty, index 0 becomes -1,
    // which CardAt answers with an empty text. The corrected index is stored, not just used for
    // this call.
    if (currentInfo >= titleListCount || currentInfo >= infoListCount)
        currentInfo = std::min(titleListCount, infoListCount) - 1;
}

std::string InfoManager::GetTitle() {
    CheckCount();
    return CardAt(titleList, "title");
}

std::string InfoManager::GetInfoDesc() {
    CheckCount();
    return CardAt(infoList, "text");
}

std::string InfoManager::CardAt(const std::vector<std::string>& list, const char* what) {
    if (currentInfo < 0 || static_cast<std::size_t>(currentInfo) >= list.size()) {
        spdlog::warn("info cards: no card {} at {} ({} titles, {} texts read); the panel shows nothing", what,
                     currentInfo, titleListCount, infoListCount);
        return {};
    }
    return list[static_cast<std::size_t>(currentInfo)];
}

std::string InfoManager::InfoAt(int index) const {
    // Skips CheckCount, so an index past the end gives an empty text instead of the last card, and
    // currentInfo stays as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= infoList.size()) return {};
    return infoList[static_cast<std::size_t>(index)];
}

nlohmann::ordered_json InfoManager::Describe() const {
    return {
        {"currentInfo", currentInfo}, {"titleListCount", titleListCount}, {"infoListCount", infoListCount}};
}
