// Where a data load is (file and position in the document) and what it still
// has to do once every object exists (references inside a template).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

class LoadContext {
public:
    LoadContext(std::string file, const std::string* sourceText = nullptr)
        : _file(std::move(file)), _text(sourceText) {}

    // Logs "file:line: /json/pointer: message" and marks the load failed.
    void Error(std::string_view message);
    void Warning(std::string_view message);
    bool failed() const { return _failed; }
    const std::string& file() const { return _file; }

    void Push(std::string_view key) { _path.emplace_back(key); }
    void Push(size_t index) { _path.push_back(std::to_string(index)); }
    void Pop() { _path.pop_back(); }
    std::string Pointer() const;
    int Line() const;

    // Finds the object a reference names ("Child/Grandchild", "" for the root) and
    // checks it against the wanted type; set by template and scene loaders.
    std::function<Object*(const std::string& path, const std::string& typeName)> resolveRef;
    // True while a template or scene is read; references are only allowed there.
    bool allowRefs = false;
    // Run after the whole document has been built.
    std::vector<std::function<void()>> fixups;

private:
    std::string _file;
    const std::string* _text;
    std::vector<std::string> _path;
    bool _failed = false;
};

// Line (1-based) of the value at a JSON pointer within a document; 0 when not found.
int JsonLineOf(const std::string& text, const std::vector<std::string>& pointer);
// Line of a byte offset.
int LineOfOffset(const std::string& text, size_t offset);

}  // namespace engine
