// A saved member that the save file holds as a .NET single-dimension array (T[])
// rather than as a List<T>: the flag array and the attendance rows of the saved
// progress are arrays. It is a std::vector in every other respect; a null array
// in a file reads as an empty one.
#pragma once

#include <vector>

namespace engine {

template <class T>
class NetArray : public std::vector<T> {
public:
    using std::vector<T>::vector;
    NetArray() = default;
    NetArray(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

}  // namespace engine
