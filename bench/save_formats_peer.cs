// The .NET side of bench/save_formats.cpp: the same progress records, saved and
// loaded with the runtime's BinaryFormatter and DES provider. Compiled by the
// benchmark as Vorlane.exe, so that its classes live in the library our writer names.
//   Vorlane.exe <graph.nrbf> <scratch file> <key> <iv> <iterations>
// prints "write_ms <ms> read_ms <ms>": one save (serialise, encipher, file write)
// and one load (file read, decipher, deserialise) of the graph read from graph.nrbf.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Security.Cryptography;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public enum BenchShipType { Scout, Frigate, Destroyer, Cruiser, Carrier, Battleship, Warden, Harvester }

namespace QXPackage {
    [Serializable] public struct BenchVector3 { public float x, y, z; }
    [Serializable] public struct BenchFlag { public string key; public int value; }
    [Serializable] public class BenchDouble { public double _value; }
    [Serializable] public class BenchInt { public int _value; }
    [Serializable] public class BenchLong { public long _value; }
    [Serializable] public class BenchEnvelope {
        public string correctField;
        public DateTime readTime, writeTime;
        public object fileBody;
    }
}

namespace QXPackage.Vorlane {
    [Serializable] public enum BenchGridType { None, Planet, Rock, Ice, Gas, Comet, Star, BlackHole }
    [Serializable] public enum BenchBuildingType { None, Mine, Factory, Lab, Shipyard, StarLink }
    [Serializable] public enum BenchTechType { None, Rock_1, Rock_2, Rock_3, Ice_1, Ice_2, Gas_1, Gas_2, Star_1, Star_2 }

    [Serializable] public struct BenchPoint {
        public int x, y;
        public override bool Equals(object o) { return o is BenchPoint && ((BenchPoint)o).x == x && ((BenchPoint)o).y == y; }
        public override int GetHashCode() { return x ^ y; }
    }

    [Serializable] public class BenchWallet { public BenchDouble _coin, _gem, _mileage; }

    [Serializable] public class BenchCell {
        public int _index;
        public BenchPoint _grid;
        public int _teamID;
        public BenchGridType _type;
        public BenchBuildingType _buildingType;
        public int _planetID, _shipID, _explorationType, _angle;
        public List<int> _foundTeams;
    }

    [Serializable] public class BenchUnit {
        public BenchShipType _type;
        public int _no, _hp, _level, _teamID, _upgrade, _kills;
        public bool _isMove, _isAttack, _isAction, _isDeploy;
        public int _tempHP, _tempPow, _tempDef, _tempMove, _addHP, _addPow, _addDef;
        public float _powBonus, _defBonus;
        public int _defBeam, _defMissile, _defPulse;
        public float _saleRate;
        public int _saveID;
    }

    [Serializable] public class BenchPlanet {
        public BenchGridType _type;
        public BenchPoint _grid;
        public int _typeNo, _teamID, _saveID, _modelNo, _level, _maxExp, _currentExp;
        public int _resourcePerTurn, _bonusResource, _advResourcePerTurn, _maxUnit;
        public float _defBoost, _atkBoost;
        public bool _useStarLink;
        public List<BenchBuildingType> _onlyOneBuildList;
        public List<int> _onlyOneLevelList;
        public List<BenchPoint> _orbitalRegion;
    }

    [Serializable] public class BenchSide {
        public string _name;
        public int _teamID, _teamType;
        public BenchLong _score;
        public long _economyScore, _combatScore, _explorationScore;
        public BenchInt _star, _gas, _maxUnit;
        public List<BenchTechType> _learnedTech, _pendingSkills;
        public Dictionary<BenchShipType, int> _equipUnit;
    }

    [Serializable] public class BenchGame {
        public string _gameID;
        public int _stageIndex, _mapLevel, _backgroundIndex;
        public List<BenchSide> _player;
        public BenchInt _turn;
        public int _maxTurn;
        public BenchInt _addStar, _addGas;
    }

    [Serializable] public class BenchPart {
        public string _partsId;
        public int _uId;
        public BenchVector3 _pos, _rot, _scale;
        public bool _mirrorX;
    }

    [Serializable] public class BenchCustom { public string _shipId; public List<BenchPart> _parts; }

    [Serializable] public class BenchModule { public string _unitID, _moduleID; public BenchPoint _coordinates; }

    [Serializable] public class BenchDesign {
        public BenchShipType _type;
        public int _no;
        public string _shipID;
        public int _level, _starCost, _gasCost;
        public BenchCustom _partList;
        public List<BenchModule> _moduleList;
    }

    [Serializable] public class BenchProgress {
        public BenchWallet _wallet;
        public BenchFlag[] _flag;
        public bool[] _attRewardGetFlag, _attRewardFlag;
        public double _saveTime;
        public BenchDouble _recentDate;
        public double _firstLoginDate;
        public Dictionary<BenchShipType, string> _equipmentDict;
        public Dictionary<string, BenchDesign> _spaceUnitAll;
        public List<string> _modulePurchased;
        public List<BenchModule> _moduleAll;
        public int _recentPlayingCampaignIndex, _clearedCampaignIndex, _recentStageIndex, _clearedStageIndex;
        public string _email;
        public Dictionary<BenchPoint, BenchCell> _pointInfo;
        public bool _writeStroy;
        public Dictionary<BenchPoint, BenchCell> _stagePointInfo;
        public bool _writeStage;
        public Dictionary<BenchShipType, BenchDesign> _equipmentStroy;
        public Dictionary<int, BenchUnit> _unitGridDic;
        public int _unitID;
        public Dictionary<int, BenchPlanet> _planetDic;
        public int _planetID;
        public BenchGame _playData, _playStageData;
        public int _rewardAdsGemCount;
    }
}

public static class SaveFormatsPeer {
    static byte[] Transform(byte[] data, ICryptoTransform t) {
        using (var ms = new MemoryStream())
        using (var cs = new CryptoStream(ms, t, CryptoStreamMode.Write)) {
            cs.Write(data, 0, data.Length);
            cs.FlushFinalBlock();
            return ms.ToArray();
        }
    }

    public static int Main(string[] args) {
        if (args.Length != 5) {
            Console.Error.WriteLine("usage: Vorlane.exe <graph.nrbf> <scratch file> <key> <iv> <iterations>");
            return 2;
        }
        var formatter = new BinaryFormatter();
        object graph;
        using (var ms = new MemoryStream(File.ReadAllBytes(args[0]))) graph = formatter.Deserialize(ms);
        var des = new DESCryptoServiceProvider();
        des.Key = Encoding.ASCII.GetBytes(args[2]);
        des.IV = Encoding.ASCII.GetBytes(args[3]);
        des.Mode = CipherMode.CBC;
        des.Padding = PaddingMode.PKCS7;
        int iterations = int.Parse(args[4], CultureInfo.InvariantCulture);

        Action save = () => {
            byte[] plain;
            using (var ms = new MemoryStream()) {
                formatter.Serialize(ms, graph);
                plain = ms.ToArray();
            }
            File.WriteAllBytes(args[1], Transform(plain, des.CreateEncryptor()));
        };
        Func<object> load = () => {
            byte[] plain = Transform(File.ReadAllBytes(args[1]), des.CreateDecryptor());
            using (var ms = new MemoryStream(plain)) return formatter.Deserialize(ms);
        };
        for (int i = 0; i < 5; i++) {  // warm the JIT
            save();
            load();
        }
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < iterations; i++) save();
        double writeMs = watch.Elapsed.TotalMilliseconds / iterations;
        watch.Restart();
        for (int i = 0; i < iterations; i++) load();
        double readMs = watch.Elapsed.TotalMilliseconds / iterations;
        Console.WriteLine("write_ms " + writeMs.ToString("F3", CultureInfo.InvariantCulture) + " read_ms " +
                          readMs.ToString("F3", CultureInfo.InvariantCulture));
        return 0;
    }
}
