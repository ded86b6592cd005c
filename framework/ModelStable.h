// Stable models: one data asset of a class under "Model" whose fields are the
// live state of the process. The start-up load registers the asset itself as
// Instance() (run-time changes go to it and are never written back) and keeps a
// copy of its authored values in originalModel(). A class S derives from
// ModelStable<S>, is registered with `type.BaseType<ModelStable<>>()` and may
// override Init, calling the base first.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"
#include "framework/DeepCopy.h"

namespace QXPackage {

template <class T = void>
class ModelStable;

template <>
class ModelStable<void> : public engine::Asset, public std::enable_shared_from_this<ModelStable<void>> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ModelStable";

    virtual void Init() = 0;
    // Runs when the asset is unloaded; nothing to do by default.
    virtual void OnUnload() {}

    // Start-up: registers every stable model found in "Model". The table rows are
    // loaded first (ModelStartup), since stable models build on them.
    static void OnLoad();
};

template <class T>
class ModelStable : public ModelStable<void> {
public:
    static const std::shared_ptr<T>& Instance() { return _instance; }
    static const std::shared_ptr<T>& originalModel() { return _originalModel; }

    void Init() override {
        auto self = std::static_pointer_cast<T>(shared_from_this());
        auto copy = std::make_shared<T>();
        copy->setName(self->name());
        copy->setResourcePath(self->resourcePath());
        DeepCopy::Into(*self, *copy);
        _originalModel = std::move(copy);
        _instance = std::move(self);
    }

protected:
    static void SetInstance(std::shared_ptr<T> instance) { _instance = std::move(instance); }
    static void SetOriginalModel(std::shared_ptr<T> original) { _originalModel = std::move(original); }

private:
    static inline std::shared_ptr<T> _instance;
    static inline std::shared_ptr<T> _originalModel;
};

}  // namespace QXPackage
