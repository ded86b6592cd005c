/*
 * Defers opening a bundle until a poll in a later frame, or until FinishScripted names it. Whether
 * a request is scripted is fixed when it is made, from the global switch. Both ways end in Finish,
 * which opens the bundle at most once.
 */
#include "engine/resources/AssetBundleCreateRequest.h"

#include "engine/core/Time.h"
#include "engine/resources/AssetBundle.h"

namespace engine {
namespace {
bool g_scripted = false;
// Weak pointers, so that the list does not keep alive a request its caller has dropped.
std::vector<std::weak_ptr<AssetBundleCreateRequest>>& Scripted() {
    static std::vector<std::weak_ptr<AssetBundleCreateRequest>> list;
    return list;
}
}  // namespace

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string name)
    : _name(std::move(name)), _startFrame(Time::frameCount()), _scripted(g_scripted) {}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(std::string name) {
    std::shared_ptr<AssetBundleCreateRequest> r(new AssetBundleCreateRequest(std::move(name)));
    if (r->_scripted) Scripted().push_back(r);
    return r;
}

void AssetBundleCreateRequest::Finish() {
    if (_done) return;
    _done = true;
    _bundle = AssetBundle::LoadFromFile(_name);
}

bool AssetBundleCreateRequest::isDone() {
    if (!_done && !_scripted && Time::frameCount() > _startFrame) Finish();
    return _done;
}

void AssetBundleCreateRequest::SetScripted(bool on) {
    g_scripted = on;
    if (!on) Scripted().clear();
}

bool AssetBundleCreateRequest::FinishScripted(const std::string& bundleName) {
    auto& list = Scripted();
    for (auto it = list.begin(); it != list.end(); ++it) {
        auto r = it->lock();
        if (!r || r->_name != bundleName) continue;
        // Erasing ends the use of the iterator; the locked pointer keeps the request alive for
        // Finish.
        list.erase(it);
        r->Finish();
        return true;
    }
    return false;
}

std::vector<std::string> AssetBundleCreateRequest::PendingScripted() {
    std::vector<std::string> names;
    auto& list = Scripted();
    // Dropped requests go first, so that lock below does not return null.
    std::erase_if(list, [](auto& w) { return w.expired(); });
    for (auto& w : list) names.push_back(w.lock()->_name);
    return names;
}

}  // namespace engine
