// Saving and loading a late-game progress: about 1,000 cells, 300 units and 50
// planets in the game in progress and a full hangar of designs. Write is
// serialise + encipher + file write; read is file read + decipher + deserialise.
// The same is timed through Mono's BinaryFormatter and DES provider
// (save_formats_peer.cs, compiled with mcs when the benchmark starts) and shown
// as the counters peer_ms and x_faster (peer time / our time).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/DesCipher.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "engine/services/RegisterRecord.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::Dictionary;
using engine::NetArray;

// The progress records, shaped like the game's (same member kinds and counts).
enum class BenchShipType : int32_t {
    Scout,
    Frigate,
    Destroyer,
    Cruiser,
    Carrier,
    Battleship,
    Warden,
    Harvester
};
constexpr std::string_view NetTypeName(BenchShipType) {
    return "BenchShipType";
}
enum class BenchGridType : int32_t { None, Planet, Rock, Ice, Gas, Comet, Star, BlackHole };
constexpr std::string_view NetTypeName(BenchGridType) {
    return "QXPackage.Vorlane.BenchGridType";
}
enum class BenchBuildingType : int32_t { None, Mine, Factory, Lab, Shipyard, StarLink };
constexpr std::string_view NetTypeName(BenchBuildingType) {
    return "QXPackage.Vorlane.BenchBuildingType";
}
enum class BenchTechType : int32_t {
    None,
    Rock_1,
    Rock_2,
    Rock_3,
    Ice_1,
    Ice_2,
    Gas_1,
    Gas_2,
    Star_1,
    Star_2
};
constexpr std::string_view NetTypeName(BenchTechType) {
    return "QXPackage.Vorlane.BenchTechType";
}

struct BenchPoint {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchPoint";
    int32_t x = 0, y = 0;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    bool operator==(const BenchPoint&) const = default;
};

}  // namespace

template <>
struct std::hash<BenchPoint> {
    size_t operator()(const BenchPoint& p) const { return size_t(uint32_t(p.x) * 73856093u ^ uint32_t(p.y)); }
};

namespace {

struct BenchVector3 {
    static constexpr std::string_view ClassName = "QXPackage.BenchVector3";
    float x = 0, y = 0, z = 0;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

struct BenchFlag {
    static constexpr std::string_view ClassName = "QXPackage.BenchFlag";
    std::string key;
    int32_t value = 0;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

template <class T>
struct BenchObservable {
    T _value{};
    template <class V>
    void Fields(V& v) {
        v("_value", _value);
    }
};
struct BenchDouble : BenchObservable<double> {
    static constexpr std::string_view ClassName = "QXPackage.BenchDouble";
};
struct BenchInt : BenchObservable<int32_t> {
    static constexpr std::string_view ClassName = "QXPackage.BenchInt";
};
struct BenchLong : BenchObservable<int64_t> {
    static constexpr std::string_view ClassName = "QXPackage.BenchLong";
};

struct BenchWallet {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchWallet";
    std::shared_ptr<BenchDouble> _coin, _gem, _mileage;
    template <class V>
    void Fields(V& v) {
        v("_coin", _coin);
        v("_gem", _gem);
        v("_mileage", _mileage);
    }
};

struct BenchCell {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchCell";
    int32_t _index = 0;
    BenchPoint _grid;
    int32_t _teamID = -1;
    BenchGridType _type{};
    BenchBuildingType _buildingType{};
    int32_t _planetID = 0, _shipID = 0, _explorationType = 0, _angle = -1;
    std::vector<int32_t> _foundTeams;
    template <class V>
    void Fields(V& v) {
        v("_index", _index);
        v("_grid", _grid);
        v("_teamID", _teamID);
        v("_type", _type);
        v("_buildingType", _buildingType);
        v("_planetID", _planetID);
        v("_shipID", _shipID);
        v("_explorationType", _explorationType);
        v("_angle", _angle);
        v("_foundTeams", _foundTeams);
    }
};

struct BenchUnit {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchUnit";
    BenchShipType _type{};
    int32_t _no = 0, _hp = 0, _level = 0, _teamID = 0, _upgrade = 0, _kills = 0;
    bool _isMove = false, _isAttack = false, _isAction = false, _isDeploy = false;
    int32_t _tempHP = 0, _tempPow = 0, _tempDef = 0, _tempMove = 0, _addHP = 0, _addPow = 0, _addDef = 0;
    float _powBonus = 1, _defBonus = 1;
    int32_t _defBeam = 0, _defMissile = 0, _defPulse = 0;
    float _saleRate = 1;
    int32_t _saveID = 0;
    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_no", _no);
        v("_hp", _hp);
        v("_level", _level);
        v("_teamID", _teamID);
        v("_upgrade", _upgrade);
        v("_kills", _kills);
        v("_isMove", _isMove);
        v("_isAttack", _isAttack);
        v("_isAction", _isAction);
        v("_isDeploy", _isDeploy);
        v("_tempHP", _tempHP);
        v("_tempPow", _tempPow);
        v("_tempDef", _tempDef);
        v("_tempMove", _tempMove);
        v("_addHP", _addHP);
        v("_addPow", _addPow);
        v("_addDef", _addDef);
        v("_powBonus", _powBonus);
        v("_defBonus", _defBonus);
        v("_defBeam", _defBeam);
        v("_defMissile", _defMissile);
        v("_defPulse", _defPulse);
        v("_saleRate", _saleRate);
        v("_saveID", _saveID);
    }
};

struct BenchPlanet {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchPlanet";
    BenchGridType _type{};
    BenchPoint _grid;
    int32_t _typeNo = 0, _teamID = -1, _saveID = 0, _modelNo = 0, _level = 0, _maxExp = 0, _currentExp = 0;
    int32_t _resourcePerTurn = 10, _bonusResource = 0, _advResourcePerTurn = 0, _maxUnit = 0;
    float _defBoost = 1, _atkBoost = 1;
    bool _useStarLink = false;
    std::vector<BenchBuildingType> _onlyOneBuildList;
    std::vector<int32_t> _onlyOneLevelList;
    std::vector<BenchPoint> _orbitalRegion;
    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_grid", _grid);
        v("_typeNo", _typeNo);
        v("_teamID", _teamID);
        v("_saveID", _saveID);
        v("_modelNo", _modelNo);
        v("_level", _level);
        v("_maxExp", _maxExp);
        v("_currentExp", _currentExp);
        v("_resourcePerTurn", _resourcePerTurn);
        v("_bonusResource", _bonusResource);
        v("_advResourcePerTurn", _advResourcePerTurn);
        v("_maxUnit", _maxUnit);
        v("_defBoost", _defBoost);
        v("_atkBoost", _atkBoost);
        v("_useStarLink", _useStarLink);
        v("_onlyOneBuildList", _onlyOneBuildList);
        v("_onlyOneLevelList", _onlyOneLevelList);
        v("_orbitalRegion", _orbitalRegion);
    }
};

struct BenchSide {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchSide";
    std::string _name;
    int32_t _teamID = 0, _teamType = 0;
    std::shared_ptr<BenchLong> _score;
    int64_t _economyScore = 0, _combatScore = 0, _explorationScore = 0;
    std::shared_ptr<BenchInt> _star, _gas, _maxUnit;
    std::vector<BenchTechType> _learnedTech, _pendingSkills;
    Dictionary<BenchShipType, int32_t> _equipUnit;
    template <class V>
    void Fields(V& v) {
        v("_name", _name);
        v("_teamID", _teamID);
        v("_teamType", _teamType);
        v("_score", _score);
        v("_economyScore", _economyScore);
        v("_combatScore", _combatScore);
        v("_explorationScore", _explorationScore);
        v("_star", _star);
        v("_gas", _gas);
        v("_maxUnit", _maxUnit);
        v("_learnedTech", _learnedTech);
        v("_pendingSkills", _pendingSkills);
        v("_equipUnit", _equipUnit);
    }
};

struct BenchGame {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchGame";
    std::string _gameID;
    int32_t _stageIndex = 0, _mapLevel = 0, _backgroundIndex = 0;
    std::vector<std::shared_ptr<BenchSide>> _player;
    std::shared_ptr<BenchInt> _turn;
    int32_t _maxTurn = 0;
    std::shared_ptr<BenchInt> _addStar, _addGas;
    template <class V>
    void Fields(V& v) {
        v("_gameID", _gameID);
        v("_stageIndex", _stageIndex);
        v("_mapLevel", _mapLevel);
        v("_backgroundIndex", _backgroundIndex);
        v("_player", _player);
        v("_turn", _turn);
        v("_maxTurn", _maxTurn);
        v("_addStar", _addStar);
        v("_addGas", _addGas);
    }
};

struct BenchPart {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchPart";
    std::string _partsId;
    int32_t _uId = 0;
    BenchVector3 _pos, _rot, _scale{1, 1, 1};
    bool _mirrorX = false;
    template <class V>
    void Fields(V& v) {
        v("_partsId", _partsId);
        v("_uId", _uId);
        v("_pos", _pos);
        v("_rot", _rot);
        v("_scale", _scale);
        v("_mirrorX", _mirrorX);
    }
};

struct BenchCustom {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchCustom";
    std::string _shipId;
    std::vector<std::shared_ptr<BenchPart>> _parts;
    template <class V>
    void Fields(V& v) {
        v("_shipId", _shipId);
        v("_parts", _parts);
    }
};

struct BenchModule {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchModule";
    std::string _unitID, _moduleID;
    BenchPoint _coordinates;
    template <class V>
    void Fields(V& v) {
        v("_unitID", _unitID);
        v("_moduleID", _moduleID);
        v("_coordinates", _coordinates);
    }
};

struct BenchDesign {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchDesign";
    BenchShipType _type{};
    int32_t _no = 0;
    std::string _shipID;
    int32_t _level = 0, _starCost = 0, _gasCost = 0;
    std::shared_ptr<BenchCustom> _partList;
    std::vector<std::shared_ptr<BenchModule>> _moduleList;
    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_no", _no);
        v("_shipID", _shipID);
        v("_level", _level);
        v("_starCost", _starCost);
        v("_gasCost", _gasCost);
        v("_partList", _partList);
        v("_moduleList", _moduleList);
    }
};

struct BenchProgress {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BenchProgress";
    std::shared_ptr<BenchWallet> _wallet;
    NetArray<BenchFlag> _flag;
    NetArray<bool> _attRewardGetFlag, _attRewardFlag;
    double _saveTime = 0;
    std::shared_ptr<BenchDouble> _recentDate;
    double _firstLoginDate = 0;
    Dictionary<BenchShipType, std::string> _equipmentDict;
    Dictionary<std::string, std::shared_ptr<BenchDesign>> _spaceUnitAll;
    std::vector<std::string> _modulePurchased;
    std::vector<std::shared_ptr<BenchModule>> _moduleAll;
    int32_t _recentPlayingCampaignIndex = 0, _clearedCampaignIndex = 0, _recentStageIndex = 0,
            _clearedStageIndex = 0;
    std::string _email;
    Dictionary<BenchPoint, std::shared_ptr<BenchCell>> _pointInfo;
    bool _writeStroy = false;
    Dictionary<BenchPoint, std::shared_ptr<BenchCell>> _stagePointInfo;
    bool _writeStage = false;
    Dictionary<BenchShipType, std::shared_ptr<BenchDesign>> _equipmentStroy;
    Dictionary<int32_t, std::shared_ptr<BenchUnit>> _unitGridDic;
    int32_t _unitID = 0;
    Dictionary<int32_t, std::shared_ptr<BenchPlanet>> _planetDic;
    int32_t _planetID = 0;
    std::shared_ptr<BenchGame> _playData, _playStageData;
    int32_t _rewardAdsGemCount = 0;
    template <class V>
    void Fields(V& v) {
        v("_wallet", _wallet);
        v("_flag", _flag);
        v("_attRewardGetFlag", _attRewardGetFlag);
        v("_attRewardFlag", _attRewardFlag);
        v("_saveTime", _saveTime);
        v("_recentDate", _recentDate);
        v("_firstLoginDate", _firstLoginDate);
        v("_equipmentDict", _equipmentDict);
        v("_spaceUnitAll", _spaceUnitAll);
        v("_modulePurchased", _modulePurchased);
        v("_moduleAll", _moduleAll);
        v("_recentPlayingCampaignIndex", _recentPlayingCampaignIndex);
        v("_clearedCampaignIndex", _clearedCampaignIndex);
        v("_recentStageIndex", _recentStageIndex);
        v("_clearedStageIndex", _clearedStageIndex);
        v("_email", _email);
        v("_pointInfo", _pointInfo);
        v("_writeStroy", _writeStroy);
        v("_stagePointInfo", _stagePointInfo);
        v("_writeStage", _writeStage);
        v("_equipmentStroy", _equipmentStroy);
        v("_unitGridDic", _unitGridDic);
        v("_unitID", _unitID);
        v("_planetDic", _planetDic);
        v("_planetID", _planetID);
        v("_playData", _playData);
        v("_playStageData", _playStageData);
        v("_rewardAdsGemCount", _rewardAdsGemCount);
    }
};

struct BenchEnvelope {
    static constexpr std::string_view ClassName = "QXPackage.BenchEnvelope";
    std::string correctField;
    engine::DateTime readTime, writeTime;
    engine::Boxed fileBody;
    template <class V>
    void Fields(V& v) {
        v("correctField", correctField);
        v("readTime", readTime);
        v("writeTime", writeTime);
        v("fileBody", fileBody);
    }
};

}  // namespace

ENGINE_REGISTER_RECORD(BenchProgress);

namespace {

// A fixed benchmark key, not the game's.
constexpr const char* kKey = "bench-k1";
constexpr const char* kIv = "bench-iv";

template <class T>
std::shared_ptr<T> Observable(decltype(T::_value) v) {
    auto o = std::make_shared<T>();
    o->_value = v;
    return o;
}

std::shared_ptr<BenchEnvelope> MakeLateGame() {
    auto p = std::make_shared<BenchProgress>();
    p->_wallet = std::make_shared<BenchWallet>();
    p->_wallet->_coin = Observable<BenchDouble>(1.25e6);
    p->_wallet->_gem = Observable<BenchDouble>(830);
    p->_wallet->_mileage = Observable<BenchDouble>(41);
    for (int i = 0; i < 40; ++i) p->_flag.push_back({"tutorial_step_" + std::to_string(i), i % 3});
    p->_attRewardGetFlag.assign(14, true);
    p->_attRewardFlag.assign(14, true);
    p->_saveTime = 46000.5;
    p->_recentDate = Observable<BenchDouble>(46000);
    p->_firstLoginDate = 45900;
    // A full hangar: three designs of each ship type, each with modules and parts.
    for (int t = 0; t < 8; ++t) {
        for (int no = 1; no <= 3; ++no) {
            auto d = std::make_shared<BenchDesign>();
            d->_type = BenchShipType(t);
            d->_no = no;
            d->_shipID = "ship_type" + std::to_string(t) + "_" + std::to_string(no);
            d->_level = 5 + no;
            d->_starCost = 120 * no;
            d->_gasCost = 15 * no;
            d->_partList = std::make_shared<BenchCustom>();
            d->_partList->_shipId = d->_shipID;
            for (int k = 0; k < 8; ++k) {
                auto part = std::make_shared<BenchPart>();
                part->_partsId = "part_" + std::to_string(k % 5);
                part->_uId = k;
                part->_pos = {0.5f * k, 0.25f, -1.0f};
                part->_rot = {0, 15.0f * k, 0};
                part->_mirrorX = k % 2 == 0;
                d->_partList->_parts.push_back(part);
            }
            for (int k = 0; k < 6; ++k) {
                auto m = std::make_shared<BenchModule>();
                m->_unitID = d->_shipID;
                m->_moduleID = "module_" + std::to_string(k);
                m->_coordinates = {k % 3, k / 3};
                d->_moduleList.push_back(m);
                p->_moduleAll.push_back(m);
            }
            p->_spaceUnitAll[d->_shipID] = d;
            if (no == 1) {
                p->_equipmentDict[d->_type] = d->_shipID;
                p->_equipmentStroy[d->_type] = d;
            }
        }
    }
    for (int i = 0; i < 30; ++i) p->_modulePurchased.push_back("module_" + std::to_string(i));
    p->_recentPlayingCampaignIndex = 7;
    p->_clearedCampaignIndex = 6;
    p->_recentStageIndex = 12;
    p->_clearedStageIndex = 11;
    p->_email = "player@example.com";
    // The story game: 40 x 25 cells, 300 units, 50 planets, four sides.
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 40; ++x) {
            auto c = std::make_shared<BenchCell>();
            c->_index = y * 40 + x;
            c->_grid = {x, y};
            c->_teamID = (x + y) % 5 - 1;
            c->_type = BenchGridType((x * 7 + y) % 8);
            c->_buildingType = BenchBuildingType((x + y * 3) % 6);
            c->_explorationType = (x + y) % 2 ? 1 : 9;
            c->_foundTeams = {0, (x + y) % 4};
            p->_pointInfo[c->_grid] = c;
        }
    }
    p->_writeStroy = true;
    for (int i = 1; i <= 300; ++i) {
        auto u = std::make_shared<BenchUnit>();
        u->_type = BenchShipType(i % 8);
        u->_no = 1 + i % 3;
        u->_hp = 100 + i;
        u->_level = 3;
        u->_teamID = i % 4;
        u->_tempHP = 150;
        u->_tempPow = 40;
        u->_tempDef = 25;
        u->_tempMove = 3;
        u->_addHP = 15;
        u->_addPow = 4;
        u->_addDef = 2;
        u->_saveID = i;
        p->_unitGridDic[i] = u;
        p->_pointInfo[{i % 40, i / 40}]->_shipID = i;
    }
    p->_unitID = 300;
    for (int i = 1; i <= 50; ++i) {
        auto pl = std::make_shared<BenchPlanet>();
        pl->_type = BenchGridType::Planet;
        pl->_grid = {(i * 7) % 40, (i * 3) % 25};
        pl->_teamID = i % 5 - 1;
        pl->_saveID = i;
        pl->_level = i % 6;
        pl->_maxExp = 100;
        pl->_currentExp = i;
        pl->_maxUnit = 4;
        pl->_onlyOneBuildList = {BenchBuildingType::Lab, BenchBuildingType::StarLink};
        pl->_onlyOneLevelList = {1, 3};
        for (int k = 0; k < 7; ++k) pl->_orbitalRegion.push_back({(pl->_grid.x + k) % 40, pl->_grid.y});
        p->_planetDic[i] = pl;
    }
    p->_planetID = 50;
    p->_playData = std::make_shared<BenchGame>();
    p->_playData->_gameID = "chapter_7";
    p->_playData->_stageIndex = 7;
    p->_playData->_mapLevel = 9;
    for (int s = 0; s < 4; ++s) {
        auto side = std::make_shared<BenchSide>();
        side->_name = s == 0 ? "Player" : "Opponent " + std::to_string(s);
        side->_teamID = s;
        side->_teamType = s;
        side->_score = Observable<BenchLong>(120000 + s);
        side->_star = Observable<BenchInt>(900);
        side->_gas = Observable<BenchInt>(120);
        side->_maxUnit = Observable<BenchInt>(80);
        side->_learnedTech = {BenchTechType::Rock_1, BenchTechType::Ice_1, BenchTechType::Gas_1};
        side->_pendingSkills = {BenchTechType::Rock_2, BenchTechType::Ice_2, BenchTechType::Gas_2,
                                BenchTechType::Star_1, BenchTechType::Star_2};
        if (s > 0)
            for (int t = 0; t < 8; ++t) side->_equipUnit[BenchShipType(t)] = 1 + (t + s) % 3;
        p->_playData->_player.push_back(side);
    }
    p->_playData->_turn = Observable<BenchInt>(87);
    p->_playData->_maxTurn = 120;
    p->_playData->_addStar = Observable<BenchInt>(65);
    p->_playData->_addGas = Observable<BenchInt>(12);

    auto envelope = std::make_shared<BenchEnvelope>();
    envelope->readTime = engine::DateTime::FromCivil(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);
    envelope->writeTime = envelope->readTime.AddSeconds(600);
    envelope->fileBody = engine::Boxed(p);
    return envelope;
}

const std::shared_ptr<BenchEnvelope>& LateGame() {
    static auto graph = MakeLateGame();
    return graph;
}

const fs::path& WorkDir() {
    static fs::path dir = [] {
        auto d = fs::temp_directory_path() / ("vorlane_bench_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    bytes.resize(size_t(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    bool ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return ok;
}

bool OnPath(const char* tool) {
    std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

int Run(std::vector<std::string> args, const fs::path& output) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PeerTimes {
    bool ok = false;
    double writeMs = 0, readMs = 0;
    std::string note;
};

// Times the same graph through Mono once, the first time it is asked for.
const PeerTimes& Peer() {
    static PeerTimes times = [] {
        PeerTimes t;
        if (!OnPath("mono") || !OnPath("mcs")) {
            t.note = "peer: mono or mcs not installed";
            return t;
        }
        const fs::path exe = WorkDir() / "Vorlane.exe";
        const fs::path source = fs::path(__FILE__).parent_path() / "save_formats_peer.cs";
        std::vector<uint8_t> plain;
        engine::NrbfWriter::Write(LateGame(), plain);
        WriteFile(WorkDir() / "graph.nrbf", plain);
        if (Run({"mcs", "-nologo", "-optimize+", "-out:" + exe.string(), source.string()},
                WorkDir() / "mcs.txt") != 0) {
            t.note = "peer: mcs failed";
            return t;
        }
        const fs::path out = WorkDir() / "peer.txt";
        if (Run({"mono", exe.string(), (WorkDir() / "graph.nrbf").string(),
                 (WorkDir() / "peer.bytes").string(), kKey, kIv, "30"},
                out) != 0) {
            t.note = "peer: mono run failed";
            return t;
        }
        std::ifstream in(out);
        std::string key;
        while (in >> key) {
            if (key == "write_ms") in >> t.writeMs;
            if (key == "read_ms") in >> t.readMs;
        }
        t.ok = t.writeMs > 0 && t.readMs > 0;
        if (!t.ok) t.note = "peer: no timings";
        return t;
    }();
    return times;
}

void Report(benchmark::State& state, double peerMs, std::chrono::steady_clock::duration elapsed) {
    const PeerTimes& peer = Peer();
    if (!peer.ok) {
        state.SetLabel(peer.note);
        return;
    }
    const double oursMs =
        std::chrono::duration<double, std::milli>(elapsed).count() / double(state.iterations());
    state.counters["peer_ms"] = peerMs;
    state.counters["x_faster"] = peerMs / oursMs;
}

void BM_SaveWrite(benchmark::State& state) {
    const auto& graph = LateGame();
    engine::DesCipher des(kKey, kIv);
    std::vector<uint8_t> plain, cipher;
    const fs::path path = WorkDir() / "save.bytes";
    Peer();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::NrbfWriter::Write(graph, plain);
        des.Encrypt(plain, cipher);
        WriteFile(path, cipher);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    state.counters["file_kb"] = double(cipher.size()) / 1024;
    Report(state, Peer().writeMs, elapsed);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

void BM_SaveRead(benchmark::State& state) {
    engine::DesCipher des(kKey, kIv);
    std::vector<uint8_t> plain, cipher;
    engine::NrbfWriter::Write(LateGame(), plain);
    des.Encrypt(plain, cipher);
    const fs::path path = WorkDir() / "load.bytes";
    WriteFile(path, cipher);
    Peer();
    engine::NrbfReader reader;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<uint8_t> file, bytes;
        ReadFile(path, file);
        des.Decrypt(file, bytes);
        std::shared_ptr<BenchEnvelope> envelope;
        if (!reader.Read(bytes, envelope)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(envelope);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    Report(state, Peer().readMs, elapsed);
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMillisecond);

// The parts of a write, to see where the time goes.
void BM_Serialise(benchmark::State& state) {
    std::vector<uint8_t> plain;
    for (auto _ : state) engine::NrbfWriter::Write(LateGame(), plain);
    state.counters["kb"] = double(plain.size()) / 1024;
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_Deserialise(benchmark::State& state) {
    std::vector<uint8_t> plain;
    engine::NrbfWriter::Write(LateGame(), plain);
    engine::NrbfReader reader;
    for (auto _ : state) {
        std::shared_ptr<BenchEnvelope> envelope;
        reader.Read(plain, envelope);
        benchmark::DoNotOptimize(envelope);
    }
}
BENCHMARK(BM_Deserialise)->Unit(benchmark::kMillisecond);

void BM_Encipher(benchmark::State& state) {
    std::vector<uint8_t> plain, cipher;
    engine::NrbfWriter::Write(LateGame(), plain);
    engine::DesCipher des(kKey, kIv);
    for (auto _ : state) des.Encrypt(plain, cipher);
}
BENCHMARK(BM_Encipher)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(WorkDir());
    return 0;
}
