/*
 * Finds resource files by path without extension, parses them, and keeps the resulting assets and
 * templates in one process-wide cache. FindFile turns a path into a file; LoadAssets and
 * LoadTemplate fill separate maps, and LoadObject decides which of them a path needs. Assets come
 * from the factories of TypeRegistry, while templates and scenes go through ObjectBuilder.
 * Failures are remembered as well, so a bad path is not read again until its entry is dropped. The
 * folder listings have a mutex but the cache has none, so loading objects must stay on one thread.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Asset.h"
#include "engine/resources/ObjectBuilder.h"
#include "engine/resources/ResourceRequest.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Cache {
    // One file may hold an array of assets, hence a list for each path. An empty list records a
    // file that failed or holds no assets.
    std::map<std::string, std::vector<std::shared_ptr<Object>>> assets;
    // The reference turns null when the object is destroyed elsewhere, so finding an entry is not
    // enough; lookups test the reference too.
    std::map<std::string, Ref<SceneObject>> templates;
    // Keeps a broken template from being parsed, and its errors logged, at every request.
    std::set<std::string> failedTemplates;
};

Cache& C() {
    static Cache c;
    return c;
}

// A resource path stays inside the resource folder.
bool SafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    // Compares whole path parts: "a/../b" is refused, while "v1..2/table" passes.
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// The files of a folder by stem: the ".json" one when there is one, else the first
// by name. A folder's listing is kept while its time stamp stays the same, so that
// the many lookups of one load do not list the same folder again and again. A
// folder changed in the last seconds is listed each time: its stamp may not move
// again for a change that follows at once.
struct FolderListing {
    fs::file_time_type stamp;
    std::map<std::string, fs::path> byStem;
};
struct FolderListings {
    std::mutex mutex;
    std::map<fs::path, FolderListing> folders;
};

FolderListings& Listings() {
    static FolderListings l;
    return l;
}

std::map<std::string, fs::path> ListFolder(const fs::path& dir) {
    std::map<std::string, fs::path> byStem;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        const fs::path& file = e.path();
        // The order of directory entries is not specified, so a second file with the same stem has
        // to be ranked against the first for a stable result.
        auto [it, added] = byStem.try_emplace(file.stem().string(), file);
        if (added) continue;
        const bool json = file.extension() == ".json", keptJson = it->second.extension() == ".json";
        // With "a.txt", "a.png" and "a.json" the JSON file wins; without it "a.png" does, being
        // first by name.
        if ((json && !keptJson) || (json == keptJson && file < it->second)) it->second = file;
    }
    return byStem;
}

std::optional<fs::path> FindFileIn(const fs::path& root, const std::string& path) {
    fs::path full = root / path;
    std::error_code ec;
    // A path that already names a file with its extension is taken as it is, ahead of the search
    // by stem.
    if (fs::is_regular_file(full, ec)) return full;
    fs::path dir = full.parent_path();
    // The whole last part is the stem sought, so a dot in it is kept: "table.v2" finds
    // "table.v2.json".
    std::string stem = full.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // Read before the folder is listed. A change during the listing then gives the folder a newer
    // stamp than the stored one, and the next lookup lists it again.
    const fs::file_time_type stamp = fs::last_write_time(dir, ec);
    auto& listings = Listings();
    // Held while the folder is listed, so threads that ask at the same time wait instead of
    // listing it too. The result is copied out before the lock ends.
    std::lock_guard lock(listings.mutex);
    // Without a readable stamp nothing stored can be trusted to be current; the folder is listed
    // anew and the listing is not kept.
    auto it = ec ? listings.folders.end() : listings.folders.find(dir);
    if (it == listings.folders.end() || it->second.stamp != stamp) {
        FolderListing listing{stamp, ListFolder(dir)};
        // A folder changed one second ago is listed but not stored; at three seconds the listing
        // is kept.
        const bool settled = !ec && fs::file_time_type::clock::now() - stamp > std::chrono::seconds(2);
        if (!settled) {
            // Answered from the local listing. An older stored one may remain, but its stamp no
            // longer matches.
            auto found = listing.byStem.find(stem);
            if (found == listing.byStem.end()) return std::nullopt;
            return found->second;
        }
        it = listings.folders.insert_or_assign(dir, std::move(listing)).first;
    }
    auto found = it->second.byStem.find(stem);
    if (found == it->second.byStem.end()) return std::nullopt;
    return found->second;
}

// The resource folder first, then the files the build generates.
std::optional<fs::path> FindFile(const std::string& path) {
    if (!SafePath(path)) return std::nullopt;
    if (auto f = FindFileIn(Paths::ResourceDir(), path)) return f;
    fs::path generated = Paths::GeneratedResourceDir();
    // An empty root would make the path relative to the working directory.
    if (generated.empty()) return std::nullopt;
    return FindFileIn(generated, path);
}

std::optional<std::string> ReadFile(const fs::path& p) {
    // Binary mode leaves line ends alone, which LoadBytes needs for its data and LoadJsonDocument
    // for byte offsets in error messages.
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Builds one asset from its JSON object. Null means that the type is missing or has no asset
// factory. Unknown keys and bad fields still return an asset, so callers must look at the context
// as well as the result.
std::shared_ptr<Object> BuildAsset(const nlohmann::json& j, const std::string& path, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Error("an asset needs a \"type\"");
        return nullptr;
    }
    std::string type = j["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info || !info->createAsset) {
        ctx.Push("type");
        ctx.Error("unknown asset type '" + type + "'");
        ctx.Pop();
        return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "name" && it.key() != "fields") {
            ctx.Push(it.key());
            ctx.Error("unknown key '" + it.key() + "'");
            ctx.Pop();
        }
    auto asset = info->createAsset();
    // The last part of the path is the default name: "Pref/PrefGame" gives "PrefGame". Unnamed
    // assets in one array file therefore share a name.
    std::string name = fs::path(path).filename().string();
    if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
    asset->setName(name);
    // A factory may give an object that is not an Asset and has no place for a path.
    if (auto* a = dynamic_cast<Asset*>(asset.get())) a->setResourcePath(path);
    if (j.contains("fields")) {
        ctx.Push("fields");
        if (info->readFields)
            info->readFields(*asset, j["fields"], ctx);
        else
            ctx.Error(type + " has no fields to set");
        ctx.Pop();
    }
    return asset;
}

}  // namespace

bool Resources::Exists(const std::string& path) {
    return FindFile(path).has_value();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto f = FindFile(path);
    if (!f) return std::nullopt;
    return ReadFile(*f);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<Resources::Document> Resources::LoadJsonDocument(const std::string& path) {
    auto f = FindFile(path);
    if (!f) {
        Log::Errorf("resource '{}' not found", path);
        return std::nullopt;
    }
    auto text = ReadFile(*f);
    if (!text) {
        Log::Errorf("{}: cannot be read", f->string());
        return std::nullopt;
    }
    // The text moves into the document before parsing and stays there, because the load contexts
    // made later take a pointer to it.
    Document doc{path, std::move(*text), {}};
    try {
        doc.json = nlohmann::json::parse(doc.text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser reports a byte offset, which becomes a line number in the text for the log.
        Log::Errorf("{}:{}: malformed JSON: {}", path, LineOfOffset(doc.text, e.byte), e.what());
        return std::nullopt;
    }
    return doc;
}

// The reference points into the cache. Loading other paths leaves it valid, since a map does not
// move its elements, but unloading this path or clearing the cache ends it.
const std::vector<std::shared_ptr<Object>>& Resources::LoadAssets(const std::string& path) {
    auto& cache = C().assets;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // The entry exists before the file is read. A failed load thus stays cached as an empty list,
    // and an asset whose fields lead back to this path finds the unfinished list instead of
    // loading without end.
    auto& out = cache[path];
    auto doc = LoadJsonDocument(path);
    if (!doc) return out;
    if (doc->json.is_array()) {
        for (size_t i = 0; i < doc->json.size(); ++i) {
            // A context for each item, so that an error in one skips that asset and the others
            // still load.
            LoadContext item(path, &doc->text);
            item.Push(i);
            auto a = BuildAsset(doc->json[i], path, item);
            if (a && !item.failed())
                out.push_back(a);
            else if (a)
                Log::Errorf("{}: asset '{}' skipped", path, a->name());
        }
    } else if (doc->json.is_object() && doc->json.value("type", "") != "engine.Template" &&
               doc->json.value("type", "") != "engine.Scene") {
        LoadContext ctx(path, &doc->text);
        auto a = BuildAsset(doc->json, path, ctx);
        if (a && !ctx.failed())
            out.push_back(a);
        else if (a)
            Log::Errorf("{}: asset '{}' skipped", path, a->name());
    }
    return out;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> out;
    // An empty folder means the whole resource folder here, though SafePath refuses an empty path.
    if (!folder.empty() && !SafePath(folder)) return out;
    fs::path root = Paths::ResourceDir();
    fs::path dir = root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        // Relative to the resource root and not to the folder asked for, so the results can go
        // straight to the load functions. "ui/icons/a.png" becomes "ui/icons/a".
        fs::path rel = fs::relative(e.path(), root, ec);
        out.push_back((rel.parent_path() / rel.stem()).generic_string());
    }
    // Files that differ only in extension give the same path. Sorting puts such pairs side by
    // side, as unique requires, and makes the order stable.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::shared_ptr<Object>> Resources::LoadAllAssets(const std::string& folder) {
    std::vector<std::shared_ptr<Object>> out;
    for (auto& p : List(folder)) {
        auto f = FindFile(p);
        // LoadAssets would try to parse an image or sound as JSON and log an error.
        if (!f || f->extension() != ".json") continue;
        for (auto& a : LoadAssets(p)) out.push_back(a);
    }
    return out;
}

SceneObject* Resources::LoadTemplate(const std::string& path) {
    auto& c = C();
    // A template destroyed since it was cached falls through here and is built again.
    if (auto it = c.templates.find(path); it != c.templates.end() && it->second) return it->second.get();
    if (c.failedTemplates.count(path)) return nullptr;
    auto doc = LoadJsonDocument(path);
    if (!doc) {
        c.failedTemplates.insert(path);
        return nullptr;
    }
    LoadContext ctx(path, &doc->text);
    if (!doc->json.is_object() || doc->json.value("type", "") != "engine.Template" ||
        !doc->json.contains("root")) {
        ctx.Error("not an object template (needs \"type\": \"engine.Template\" and \"root\")");
        c.failedTemplates.insert(path);
        return nullptr;
    }
    ObjectBuilder builder(ctx);
    ctx.Push("root");
    // The root is not released after the build: the cached template remains a prototype from which
    // copies are made.
    SceneObject* root = builder.Build(doc->json["root"], nullptr);
    ctx.Pop();
    // With false, reference paths start below the root and leave out its name. Any error rejects
    // the whole template, and what was built is freed.
    if (!root || !builder.Finish({root}, false)) {
        Log::Errorf("{}: template not loaded", path);
        if (root) builder.Discard({root});
        c.failedTemplates.insert(path);
        return nullptr;
    }
    c.templates[path] = Ref<SceneObject>(root);
    return root;
}

// Tries a cached template, then the file as a template, then its assets. A type other than
// "engine.SceneObject" excludes templates, so such a request gets none from a template file. Files
// that are not JSON give none without a log line.
LoadedObject Resources::LoadObject(const std::string& path, const std::string& typeName) {
    auto& c = C();
    if (auto it = c.templates.find(path); it != c.templates.end() && it->second)
        return typeName.empty() || typeName == "engine.SceneObject" ? LoadedObject::Template(it->second.get())
                                                                    : LoadedObject();
    auto f = FindFile(path);
    if (!f || f->extension() != ".json") return {};
    // A template file read earlier by a load of assets (which found none in it)
    // is still a template.
    auto cached = c.assets.find(path);
    // A list with assets in it shows that the file is no template, which saves reading it again.
    if ((cached == c.assets.end() || cached->second.empty()) && !c.failedTemplates.count(path)) {
        auto text = ReadFile(*f);
        // A plain text search spares most files a second parse. The words may also stand in some
        // field, so the parse below checks the top-level type.
        if (text && text->find("\"engine.Template\"") != std::string::npos) {
            auto doc = nlohmann::json::parse(*text, nullptr, false);
            if (doc.is_object() && doc.value("type", "") == "engine.Template") {
                // Tested before LoadTemplate, so that a request for another type does not build
                // the template for nothing.
                if (!typeName.empty() && typeName != "engine.SceneObject") return {};
                SceneObject* t = LoadTemplate(path);
                return t ? LoadedObject::Template(t) : LoadedObject();
            }
        }
    }
    for (auto& a : LoadAssets(path)) {
        if (typeName.empty()) return LoadedObject(a);
        const TypeInfo* t = TypeRegistry::Of(*a);
        if (t && t->IsA(typeName)) return LoadedObject(a);
    }
    return {};
}

std::shared_ptr<ResourceRequest> Resources::LoadObjectAsync(const std::string& path,
                                                            const std::string& typeName) {
    return std::shared_ptr<ResourceRequest>(new ResourceRequest(path, typeName));
}

// Assets held elsewhere live on, and a later load of the path makes a separate new object. A
// template is destroyed at once, so handles to it read null. The failure mark goes too, which
// allows another attempt.
void Resources::Unload(const std::string& path) {
    auto& c = C();
    c.assets.erase(path);
    c.failedTemplates.erase(path);
    if (auto it = c.templates.find(path); it != c.templates.end()) {
        if (SceneObject* t = it->second.get()) Runtime::Get().DestroyNow(t);
        c.templates.erase(it);
    }
}

void Resources::UnloadUnusedAssets() {
    auto& assets = C().assets;
    for (auto it = assets.begin(); it != assets.end();) {
        bool used = false;
        // A count of one means that only the cache holds the asset. A file is kept or dropped as a
        // whole: one asset in use out of three keeps all three. Empty lists are dropped, so failed
        // paths are read again afterwards.
        for (auto& a : it->second) used = used || a.use_count() > 1;
        it = used ? std::next(it) : assets.erase(it);
    }
}

// Builds the objects of a scene document and moves them into the scene, returning the roots.
// Unlike a template, a scene with errors is kept, without the objects that could not be built.
std::vector<SceneObject*> BuildScene(const Resources::Document& doc, Scene* scene) {
    auto& rt = Runtime::Get();
    LoadContext ctx(doc.path, &doc.text);
    std::vector<SceneObject*> roots;
    if (!doc.json.is_object() || doc.json.value("type", "") != "engine.Scene") {
        ctx.Error("not a scene (needs \"type\": \"engine.Scene\")");
        return roots;
    }
    ObjectBuilder builder(ctx);
    if (doc.json.contains("objects")) {
        ctx.Push("objects");
        const auto& list = doc.json["objects"];
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            ctx.Push(i);
            if (auto* o = builder.Build(list[i], nullptr)) roots.push_back(o);
            ctx.Pop();
        }
        ctx.Pop();
    }
    // Runs after all roots are built, since references may cross between them; with true, each
    // path therefore starts with a root's name.
    if (!builder.Finish(roots, true)) {
        // What could not be built is logged; the rest of the scene still loads.
        Log::Errorf("{}: scene loaded with errors", doc.path);
    }
    for (auto* r : roots) {
        // The prototype state must be cleared before the tree enters the scene.
        ObjectBuilder::Release(r);
        rt.MoveToRoot(r, scene);
    }
    return roots;
}

void Resources::ClearCache() {
    {
        std::lock_guard lock(Listings().mutex);
        Listings().folders.clear();
    }
    auto& c = C();
    c.assets.clear();
    // Only the references are forgotten; unlike Unload, this does not destroy the template
    // objects.
    c.templates.clear();
    c.failedTemplates.clear();
}

// Returns the first asset at the path that fits the type. A miss is reported to the context of the
// document that names the path, so it counts as that document's error.
std::shared_ptr<Object> LoadAssetForField(const std::string& path, const std::string& typeName,
                                          LoadContext& ctx) {
    for (auto& a : Resources::LoadAssets(path)) {
        if (typeName.empty()) return a;
        const TypeInfo* t = TypeRegistry::Of(*a);
        if (t && t->IsA(typeName)) return a;
    }
    ctx.Error("no asset" + (typeName.empty() ? std::string() : " of type " + typeName) + " at '" + path +
              "'");
    return nullptr;
}

std::shared_ptr<Object> CreateInlineObject(const nlohmann::json& j, const std::string& typeName,
                                           LoadContext& ctx) {
    // The type expected by the field stands in when the object names none, and is written into a
    // copy because BuildAsset insists on a "type".
    std::string type = j.value("type", typeName);
    nlohmann::json withType = j;
    withType["type"] = type;
    // The path is that of the enclosing file, so an inline object without a name is called after
    // that file.
    return BuildAsset(withType, ctx.file(), ctx);
}

}  // namespace engine
