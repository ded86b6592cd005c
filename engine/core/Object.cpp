/*
 * Gives each object the next id and a handle of its own, which the destructor clears so that
 * surviving Refs read null.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextId = 1;
}

Object::Object() : _id(g_nextId++), _handle(std::make_shared<ObjectHandle>()) {
    _handle->target = this;
}

Object::Object(std::string name) : Object() {
    _name = std::move(name);
}

Object::Object(const Object& other) : Object() {
    _name = other._name;
}

// The id and handle stay, so existing Refs remain valid.
Object& Object::operator=(const Object& other) {
    _name = other._name;
    return *this;
}

Object::~Object() {
    _handle->target = nullptr;
}

}  // namespace engine
