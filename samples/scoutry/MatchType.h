// The search options a finder window offers: how a name pattern matches and whether case counts.
#pragma once

namespace Quenby::Scoutry {

enum class MatchType { PartialMatch = 0, FullMatch = 1, RegEx = 2 };
enum class CaseSensitiveType { InSensitive = 0, Sensitive = 1 };

}  // namespace Quenby::Scoutry
