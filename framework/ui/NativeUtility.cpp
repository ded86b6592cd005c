/*
 * Checks the phone's mobile network country against the consent list. CheckLanguageCode fetches
 * the code and passes it to CheckGDPR, and both are registered by name.
 */
#include "framework/ui/NativeUtility.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/AndroidBridge.h"

namespace QXPackage {

ENGINE_REFLECT(NativeUtility) {
    type.StaticMethod("CheckLanguageCode", &NativeUtility::CheckLanguageCode);
    type.StaticMethod("CheckGDPR", &NativeUtility::CheckGDPR);
}

bool NativeUtility::CheckLanguageCode() {
    std::string code;
    if (auto answer = engine::AndroidBridge::NetworkCountryIso())
        code = *answer;
    else
        engine::Log::Warning("network country code could not be read; taken as none");
    engine::Log::Infof("디바이스 국가 코드 : {}", code);
    return CheckGDPR(code);
}

bool NativeUtility::CheckGDPR(const std::string& countryCode) {
    if (countryCode.empty()) return false;
    std::string lower;
    // Folds A to Z only, so the locale plays no part: "DE" becomes "de" and matches, while "deu"
    // does not, because whole strings are compared.
    for (char c : countryCode) lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    for (auto entry : gdpr)
        if (entry == lower) return true;
    return false;
}

}  // namespace QXPackage
