#include "platform/store/PlayerPrefs.h"

#include <memory>

namespace engine {
namespace {

PreferenceStore* current = nullptr;

PreferenceStore& MemoryStore()
{
    static const std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    return *store;
}

}  // namespace

void PlayerPrefs::SetStore(PreferenceStore* store)
{
    current = store;
}

PreferenceStore& PlayerPrefs::Store()
{
    return current ? *current : MemoryStore();
}

}  // namespace engine
