// Settings assets: one asset of a class under "Pref", loaded before the first
// scene and read through Pref<T>::Instance(). LoadPref fills the run-time values
// (typically from the preference store), SavePref writes them back, ResetPref
// restores the authored defaults and saves. A class P derives from Pref<P> and is
// registered with `type.BaseType<Pref<>>()`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"

namespace QXPackage {

template <class T = void>
class Pref;

template <>
class Pref<void> : public engine::Asset, public std::enable_shared_from_this<Pref<void>> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pref";

    virtual void Init() = 0;
    // Runs once every settings asset has been registered.
    virtual void OnInitEnd() = 0;

    // Start-up: registers every settings asset of "Pref", then runs OnInitEnd on each.
    static void OnLoad();
    // The language name for the device's language ("english" for any language
    // the game has no column for).
    static std::string GetDefaultLanguage();
};

template <class T>
class Pref : public Pref<void> {
public:
    static const std::shared_ptr<T>& Instance() { return _instance; }

    // Registers this asset (a later one of the class replaces an earlier one), then loads it.
    void Init() override {
        _instance = std::static_pointer_cast<T>(shared_from_this());
        LoadPref();
    }
    void OnInitEnd() override {}
    virtual void LoadPref() = 0;
    virtual void SavePref() = 0;
    virtual void ResetPref() = 0;

protected:
    static void SetInstance(std::shared_ptr<T> instance) { _instance = std::move(instance); }

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace QXPackage
