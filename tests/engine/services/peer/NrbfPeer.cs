// The .NET side of the save-file peer test: the same records as
// tests/engine/services/NrbfTestRecords.h, written and read with the runtime's
// BinaryFormatter and DES provider. Compiled by the test as Vorlane.exe, so that
// its classes live in the library our writer names.
//   Vorlane.exe write <dir> <key> <iv>          cs.nrbf, cs.des (enciphered) and cs.txt (its dump)
//   Vorlane.exe read <file> <out.txt> [key iv]  reads a file (deciphering it when a key is given), dumps it
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Security.Cryptography;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public enum TestShipType { Scout, Frigate, Cruiser, Carrier }

namespace QXPackage {
    [Serializable]
    public class FileData {
        public string correctField = "";
        public DateTime readTime;
        public DateTime writeTime;
        public object fileBody;
    }

    [Serializable]
    public struct TestVector3 {
        public float x, y, z;
        public TestVector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
    }

    [Serializable]
    public class TestObservable {
        public double _value;
    }
}

namespace QXPackage.Vorlane {
    [Serializable]
    public enum TestRank : byte { Low, Mid, High }

    [Serializable]
    public struct TestPoint {
        public int x, y;
        public TestPoint(int x, int y) { this.x = x; this.y = y; }
        public override bool Equals(object o) { return o is TestPoint && ((TestPoint)o).x == x && ((TestPoint)o).y == y; }
        public override int GetHashCode() { return x ^ y; }
    }

    [Serializable]
    public class TestPart {
        public string _partsId;
        public int _uId;
        public QXPackage.TestVector3 _pos, _rot, _scale = new QXPackage.TestVector3(1, 1, 1);
        public bool _mirrorX;
    }

    [Serializable]
    public class TestDesign {
        public TestShipType _type;
        public int _no;
        public string _shipID;
        public int _level;
        public List<TestPart> _parts = new List<TestPart>();
    }

    [Serializable]
    public class TestCell {
        public int _index;
        public TestPoint _grid;
        public int _teamID = -1;
        public List<int> _foundTeams = new List<int>();
    }

    [Serializable]
    public class TestPlanet {
        public TestPoint _grid;
        public int _saveID;
        public float _defBoost = 1;
        public TestSide _owner;
        public List<TestPoint> _orbitalRegion = new List<TestPoint>();
    }

    [Serializable]
    public class TestSide {
        public string _name;
        public long _score;
        public List<TestPlanet> _planets = new List<TestPlanet>();
        public Dictionary<TestShipType, int> _equipUnit = new Dictionary<TestShipType, int>();
    }

    [Serializable]
    public class TestPrimitives {
        public bool _flag;
        public byte _byte;
        public sbyte _sbyte;
        public short _short;
        public ushort _ushort;
        public int _int;
        public uint _uint;
        public long _long;
        public ulong _ulong;
        public float _float;
        public double _double;
        public DateTime _local, _utc, _unspecified;
        public string _text, _longText;
        public TestRank _rank;
        public double[] _ratios;
        public DateTime[] _dates;
    }

    [Serializable]
    public class TestProgress {
        public QXPackage.TestObservable _coin, _coinAlias, _gem;
        public bool[] _attRewardFlag;
        public string[] _names;
        public List<string> _modulePurchased;
        public List<TestDesign> _debugList;
        public Dictionary<string, TestDesign> _spaceUnitAll;
        public Dictionary<TestShipType, string> _equipmentDict;
        public Dictionary<TestShipType, TestDesign> _equipmentStory;
        public Dictionary<TestPoint, TestCell> _pointInfo;
        public Dictionary<int, TestPlanet> _planetDic;
        public TestSide _player;
        public Dictionary<string, int> _emptyDict;
        public List<int> _emptyList;
        public TestDesign _nothing;
        public string _email;
        public List<QXPackage.TestVector3> _positions;
        public List<List<int>> _nested;
        public QXPackage.TestObservable[] _observables;
        public object[] _objects;
        public TestPrimitives _sample;
        public Dictionary<int, string> _missingDict;
        public int[] _missingArray;
    }
}

public static class NrbfPeer {
    static QXPackage.FileData BuildGraph() {
        var p = new QXPackage.Vorlane.TestProgress();
        var coin = new QXPackage.TestObservable { _value = 1234.5 };
        var gem = new QXPackage.TestObservable { _value = -0.25 };
        p._coin = coin;
        p._coinAlias = coin;
        p._gem = gem;
        p._attRewardFlag = new bool[] { true, false, false, true, false, false, false, false, false, false, false, false, false, true };
        p._names = new string[] { "alpha", "베타", "" };
        p._modulePurchased = new List<string> { "module_armor_1", "module_engine_2" };

        var d1 = new QXPackage.Vorlane.TestDesign { _type = TestShipType.Frigate, _no = 1, _shipID = "ship_Frigate_1", _level = 3 };
        d1._parts.Add(new QXPackage.Vorlane.TestPart {
            _partsId = "wing_a", _uId = 0, _pos = new QXPackage.TestVector3(1.5f, -2.0f, 0.25f),
            _rot = new QXPackage.TestVector3(0, 90, 0), _mirrorX = true });
        d1._parts.Add(new QXPackage.Vorlane.TestPart {
            _partsId = "gun_b", _uId = 1, _pos = new QXPackage.TestVector3(0, 0, 3), _scale = new QXPackage.TestVector3(0.5f, 0.5f, 2) });
        var d2 = new QXPackage.Vorlane.TestDesign { _type = TestShipType.Cruiser, _no = 2, _shipID = "ship_Cruiser_2", _parts = null };
        p._debugList = new List<QXPackage.Vorlane.TestDesign> { d1 };
        for (int i = 0; i < 300; i++) p._debugList.Add(null);
        p._debugList.Add(d2);
        p._debugList.Add(null);
        p._debugList.Add(null);
        p._debugList.Add(d1);
        p._spaceUnitAll = new Dictionary<string, QXPackage.Vorlane.TestDesign> { { "ship_Frigate_1", d1 }, { "ship_Cruiser_2", d2 } };
        p._equipmentDict = new Dictionary<TestShipType, string> {
            { TestShipType.Frigate, "ship_Frigate_1" }, { TestShipType.Cruiser, "ship_Cruiser_2" } };
        p._equipmentStory = new Dictionary<TestShipType, QXPackage.Vorlane.TestDesign> {
            { TestShipType.Cruiser, d2 }, { TestShipType.Frigate, d1 } };

        p._pointInfo = new Dictionary<QXPackage.Vorlane.TestPoint, QXPackage.Vorlane.TestCell>();
        for (int i = 0; i < 5; i++) {
            var cell = new QXPackage.Vorlane.TestCell { _index = i, _grid = new QXPackage.Vorlane.TestPoint(i % 3, i / 3), _teamID = i == 0 ? 0 : -1 };
            if (i % 2 == 0) cell._foundTeams = new List<int> { 0, 1 };
            if (i == 3) cell._foundTeams = null;  // read on our side as an empty list
            p._pointInfo[cell._grid] = cell;
        }

        var side = new QXPackage.Vorlane.TestSide { _name = "Player", _score = 9000000000L };
        side._equipUnit[TestShipType.Scout] = 1;
        side._equipUnit[TestShipType.Carrier] = 2;
        var planet1 = new QXPackage.Vorlane.TestPlanet { _grid = new QXPackage.Vorlane.TestPoint(0, 0), _saveID = 1, _defBoost = 1.25f, _owner = side };
        planet1._orbitalRegion.Add(new QXPackage.Vorlane.TestPoint(0, 0));
        planet1._orbitalRegion.Add(new QXPackage.Vorlane.TestPoint(1, 0));
        var planet2 = new QXPackage.Vorlane.TestPlanet { _grid = new QXPackage.Vorlane.TestPoint(2, 1), _saveID = 2, _owner = side };
        side._planets.Add(planet1);
        side._planets.Add(planet2);
        p._planetDic = new Dictionary<int, QXPackage.Vorlane.TestPlanet> { { 1, planet1 }, { 2, planet2 } };
        p._player = side;

        p._emptyDict = new Dictionary<string, int>();
        p._emptyList = new List<int>();
        p._email = null;  // read on our side as ""
        p._positions = new List<QXPackage.TestVector3> { new QXPackage.TestVector3(1, 2, 3), new QXPackage.TestVector3(-0.5f, 0, 0.001f) };
        p._nested = new List<List<int>> { new List<int> { 1, 2 }, new List<int>(), new List<int> { 3 } };
        p._observables = new QXPackage.TestObservable[] { coin, null, gem };
        p._objects = new object[] { d1, null, gem };

        var s = new QXPackage.Vorlane.TestPrimitives();
        s._flag = true;
        s._byte = 255;
        s._sbyte = -128;
        s._short = -32768;
        s._ushort = 65535;
        s._int = int.MinValue;
        s._uint = uint.MaxValue;
        s._long = long.MinValue;
        s._ulong = ulong.MaxValue;
        s._float = 0.1f;
        s._double = -1e-300;
        s._local = new DateTime(2024, 2, 29, 23, 59, 58, DateTimeKind.Local).AddTicks(1234567);
        s._utc = new DateTime(0, DateTimeKind.Utc);
        s._unspecified = DateTime.MaxValue;
        s._text = "Vorlane 저장하기 ✓";
        var sb = new StringBuilder();
        for (int i = 0; i < 300; i++) sb.Append((char)('a' + i % 26));
        s._longText = sb.ToString();
        s._rank = QXPackage.Vorlane.TestRank.High;
        s._ratios = new double[] { 0.5, -2.25, 1e300 };
        s._dates = new DateTime[] { s._local, s._utc };
        p._sample = s;

        return new QXPackage.FileData {
            correctField = "cc",
            readTime = new DateTime(2025, 6, 1, 12, 0, 0, DateTimeKind.Local),
            writeTime = new DateTime(2025, 6, 1, 12, 30, 0, DateTimeKind.Utc),
            fileBody = p,
        };
    }

    class Identity : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    // The same text as Dump in NrbfTestRecords.cpp. Strings, lists, arrays and
    // dictionaries are values on our side, so a null one prints as an empty one.
    class Dumper {
        readonly StringBuilder _sb = new StringBuilder();
        readonly Dictionary<object, int> _ids = new Dictionary<object, int>(new Identity());

        public override string ToString() { return _sb.ToString(); }

        static IEnumerable<FieldInfo> Fields(Type t) {
            return t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic).OrderBy(f => f.MetadataToken);
        }

        public void Record(object o) {
            var t = o.GetType();
            _sb.Append(t.FullName).Append('{');
            bool first = true;
            foreach (var f in Fields(t)) {
                if (!first) _sb.Append(';');
                first = false;
                _sb.Append(f.Name).Append('=');
                Value(f.FieldType, f.GetValue(o));
            }
            _sb.Append('}');
        }

        void Shared(object o) {
            if (o == null) { _sb.Append("null"); return; }
            int id;
            if (_ids.TryGetValue(o, out id)) { _sb.Append('^').Append(id); return; }
            id = _ids.Count + 1;
            _ids[o] = id;
            _sb.Append('@').Append(id).Append(' ');
            Record(o);
        }

        void Elements(string open, Type element, IEnumerable items, string close) {
            _sb.Append(open);
            bool first = true;
            if (items != null) {
                foreach (var e in items) {
                    if (!first) _sb.Append(',');
                    first = false;
                    Value(element, e);
                }
            }
            _sb.Append(close);
        }

        void Value(Type t, object v) {
            var inv = CultureInfo.InvariantCulture;
            if (t == typeof(bool)) _sb.Append((bool)v ? "true" : "false");
            else if (t == typeof(float)) _sb.Append("f:").Append(BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("x8"));
            else if (t == typeof(double)) _sb.Append("d:").Append(((ulong)BitConverter.DoubleToInt64Bits((double)v)).ToString("x16"));
            else if (t == typeof(DateTime)) _sb.Append("dt:").Append(((DateTime)v).Ticks.ToString(inv)).Append('/').Append((int)((DateTime)v).Kind);
            else if (t == typeof(byte)) _sb.Append("u8:").Append(((byte)v).ToString(inv));
            else if (t == typeof(sbyte)) _sb.Append("i8:").Append(((sbyte)v).ToString(inv));
            else if (t == typeof(short)) _sb.Append("i16:").Append(((short)v).ToString(inv));
            else if (t == typeof(ushort)) _sb.Append("u16:").Append(((ushort)v).ToString(inv));
            else if (t == typeof(int)) _sb.Append("i32:").Append(((int)v).ToString(inv));
            else if (t == typeof(uint)) _sb.Append("u32:").Append(((uint)v).ToString(inv));
            else if (t == typeof(long)) _sb.Append("i64:").Append(((long)v).ToString(inv));
            else if (t == typeof(ulong)) _sb.Append("u64:").Append(((ulong)v).ToString(inv));
            else if (t == typeof(string)) _sb.Append('"').Append((string)v ?? "").Append('"');
            else if (t.IsEnum) _sb.Append(t.FullName).Append('(').Append(Convert.ToInt64(v, inv).ToString(inv)).Append(')');
            else if (t.IsArray) Elements("A[", t.GetElementType(), (IEnumerable)v, "]");
            else if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>))
                Elements("L[", t.GetGenericArguments()[0], (IEnumerable)v, "]");
            else if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(Dictionary<,>)) {
                var args = t.GetGenericArguments();
                _sb.Append("D{");
                bool first = true;
                if (v != null) {
                    foreach (var e in (IEnumerable)v) {
                        if (!first) _sb.Append(',');
                        first = false;
                        var et = e.GetType();
                        Value(args[0], et.GetProperty("Key").GetValue(e, null));
                        _sb.Append(':');
                        Value(args[1], et.GetProperty("Value").GetValue(e, null));
                    }
                }
                _sb.Append('}');
            } else if (t.IsValueType) Record(v);
            else Shared(v);
        }
    }

    static string Dump(object root) {
        var d = new Dumper();
        d.Record(root);
        return d.ToString();
    }

    static SymmetricAlgorithm Des(string key, string iv) {
        var des = new DESCryptoServiceProvider();
        des.Key = Encoding.ASCII.GetBytes(key);
        des.IV = Encoding.ASCII.GetBytes(iv);
        des.Mode = CipherMode.CBC;
        des.Padding = PaddingMode.PKCS7;
        return des;
    }

    static byte[] Transform(byte[] data, ICryptoTransform t) {
        using (var ms = new MemoryStream())
        using (var cs = new CryptoStream(ms, t, CryptoStreamMode.Write)) {
            cs.Write(data, 0, data.Length);
            cs.FlushFinalBlock();
            return ms.ToArray();
        }
    }

    public static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        if (args.Length == 4 && args[0] == "write") {
            var graph = BuildGraph();
            byte[] plain;
            using (var ms = new MemoryStream()) {
                formatter.Serialize(ms, graph);
                plain = ms.ToArray();
            }
            File.WriteAllBytes(Path.Combine(args[1], "cs.nrbf"), plain);
            using (var des = Des(args[2], args[3])) File.WriteAllBytes(Path.Combine(args[1], "cs.des"), Transform(plain, des.CreateEncryptor()));
            File.WriteAllText(Path.Combine(args[1], "cs.txt"), Dump(graph));
            return 0;
        }
        if ((args.Length == 3 || args.Length == 5) && args[0] == "read") {
            byte[] bytes = File.ReadAllBytes(args[1]);
            if (args.Length == 5)
                using (var des = Des(args[3], args[4])) bytes = Transform(bytes, des.CreateDecryptor());
            object root;
            using (var ms = new MemoryStream(bytes)) root = formatter.Deserialize(ms);
            // A dictionary fills itself after Deserialize returns, so dump only now.
            File.WriteAllText(args[2], Dump(root));
            return 0;
        }
        Console.Error.WriteLine("usage: Vorlane.exe write <dir> <key> <iv> | read <file> <out.txt> [key iv]");
        return 2;
    }
}
