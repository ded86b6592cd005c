/*
 * Looks the library name up in the current AppIdentity at each call.
 */
#include "engine/services/NrbfFormat.h"

#include "engine/core/AppIdentity.h"

namespace engine {

std::string_view NrbfLibraryName() {
    return AppIdentity::Current().recordLibrary;
}

}  // namespace engine
