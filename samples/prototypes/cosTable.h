// Writes the tables behind the hexagon blur shader and the hexagon mesh to the
// engine log: sample offsets, corner points and texture coordinates.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class cosTable : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "cosTable";
    void UdpateTable();
    void DataPrint();
    void UvData();
    // The texts the three write.
    static std::string TableText();
    static std::string CornerText();
    static std::string UvText();
};
