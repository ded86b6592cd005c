/*
 * Keeps a table of living devices by id, filled by the constructor, emptied by the destructor and
 * read by Find.
 */
#include "engine/render/RenderDevice.h"

#include <atomic>
#include <map>

namespace engine {
namespace {

std::atomic<int> g_nextDeviceId{1};

std::map<int, RenderDevice*>& Live() {
    // Created on first use, so it exists before any device registers.
    static std::map<int, RenderDevice*> live;
    return live;
}

}  // namespace

RenderDevice::RenderDevice() : _id(g_nextDeviceId++) {
    Live()[_id] = this;
}

RenderDevice::~RenderDevice() {
    Live().erase(_id);
}

RenderDevice* RenderDevice::Find(int id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : it->second;
}

}  // namespace engine
