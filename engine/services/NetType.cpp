/*
 * Gives each primitive code its .NET full name, which NetType.h builds on for member types, array
 * names such as "System.Int32[]" and generic arguments.
 */
#include "engine/services/NetType.h"

namespace engine {

// The views point at string literals, so they stay valid for the whole run.
std::string_view NetPrimitiveName(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
            return "System.Boolean";
        case NrbfPrimitive::Byte:
            return "System.Byte";
        case NrbfPrimitive::Char:
            return "System.Char";
        case NrbfPrimitive::Decimal:
            return "System.Decimal";
        case NrbfPrimitive::Double:
            return "System.Double";
        case NrbfPrimitive::Int16:
            return "System.Int16";
        case NrbfPrimitive::Int32:
            return "System.Int32";
        case NrbfPrimitive::Int64:
            return "System.Int64";
        case NrbfPrimitive::SByte:
            return "System.SByte";
        case NrbfPrimitive::Single:
            return "System.Single";
        case NrbfPrimitive::TimeSpan:
            return "System.TimeSpan";
        case NrbfPrimitive::DateTime:
            return "System.DateTime";
        case NrbfPrimitive::UInt16:
            return "System.UInt16";
        case NrbfPrimitive::UInt32:
            return "System.UInt32";
        case NrbfPrimitive::UInt64:
            return "System.UInt64";
        // Reached by None and by codes outside the enum; MakeNetType asks only for types that
        // IsNetPrimitive accepts, so it does not get this answer.
        default:
            return "?";
    }
}

}  // namespace engine
