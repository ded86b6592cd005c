// The envelope of a saved file: one payload graph (for the game, the whole saved
// progress) with a check field and the moments it was last read and written.
// The save file is this record, serialised and enciphered (see FileManager).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/services/Boxed.h"

namespace QXPackage {

struct FileData {
    static constexpr std::string_view ClassName = "QXPackage.FileData";

    // Changed by the writer when a written file fails its read-back check, so
    // that the retry writes different bytes; nothing reads its value.
    std::string correctField;
    engine::DateTime readTime;
    engine::DateTime writeTime;
    engine::Boxed fileBody;

    FileData() = default;
    explicit FileData(engine::Boxed body) : fileBody(std::move(body)) {}
    template <class T>
    explicit FileData(std::shared_ptr<T> body) : fileBody(engine::Boxed::Of(std::move(body))) {}

    template <class V>
    void Fields(V& v) {
        v("correctField", correctField);
        v("readTime", readTime);
        v("writeTime", writeTime);
        v("fileBody", fileBody);
    }
};

}  // namespace QXPackage
