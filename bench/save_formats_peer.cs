// The .NET side of bench/save_formats.cpp: the progress our writer wrote, loaded
// and saved with the runtime's BinaryFormatter and DES provider. The peer knows
// none of the game's records: before it reads, it makes a real type at run time
// for each type name the stream shows (with the same name, in a library of the
// writer's name, with a typed field for each member), so that what it saves is
// what a program built with those records would save.
//   SavePeer.exe <graph.nrbf> <scratch file> <key> <iv> <iterations> <written.nrbf>
// prints "write_ms <ms> read_ms <ms> types <n>": one save (serialise, encipher,
// file write) and one load (file read, decipher, deserialise) of the graph read
// from graph.nrbf; written.nrbf receives one plain save for the caller to compare
// (with iterations 0 that save is all it does).
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Reflection.Emit;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Security.Cryptography;
using System.Text;

// What the stream tells of each class: its members' names and declared types,
// whether it is an enumeration (one member "value__") and whether it is a value
// type (its objects are written inside the object or array that holds them).
public sealed class ClassShape {
    public string Name, Library;
    public string[] Members;
    public byte[] Kinds;       // binary type of each member
    public object[] Infos;     // primitive code, class name or (class name, library id)
    public bool Inline;
    public bool IsEnum { get { return Members.Length == 1 && Members[0] == "value__" && Kinds[0] == 0; } }
}

public sealed class StreamScan {
    readonly BinaryReader _in;
    readonly Dictionary<int, string> _libraries = new Dictionary<int, string>();
    readonly Dictionary<int, ClassShape> _byObject = new Dictionary<int, ClassShape>();
    public readonly Dictionary<string, ClassShape> Shapes = new Dictionary<string, ClassShape>();

    public StreamScan(byte[] stream) {
        _in = new BinaryReader(new MemoryStream(stream), Encoding.UTF8);
        while (Record(false) != 11) {}
    }

    static string Key(string name, string library) { return name + ", " + library; }

    // One record; nested tells that it is a member or element of another object.
    int Record(bool nested) {
        int kind = _in.ReadByte();
        switch (kind) {
            case 0: _in.ReadBytes(16); break;
            case 12: _libraries[_in.ReadInt32()] = _in.ReadString(); break;
            case 1: {
                int id = _in.ReadInt32();
                var shape = _byObject[_in.ReadInt32()];
                _byObject[id] = shape;
                Values(shape, nested);
                break;
            }
            case 2: case 3: case 4: case 5: {
                var shape = new ClassShape();
                int id = _in.ReadInt32();
                shape.Name = _in.ReadString();
                int count = _in.ReadInt32();
                shape.Members = new string[count];
                for (int i = 0; i < count; i++) shape.Members[i] = _in.ReadString();
                shape.Kinds = new byte[count];
                shape.Infos = new object[count];
                bool typed = kind == 4 || kind == 5;
                if (typed) {
                    for (int i = 0; i < count; i++) shape.Kinds[i] = _in.ReadByte();
                    for (int i = 0; i < count; i++) shape.Infos[i] = Info(shape.Kinds[i]);
                } else {
                    for (int i = 0; i < count; i++) shape.Kinds[i] = 2;
                }
                shape.Library = kind == 3 || kind == 5 ? _libraries[_in.ReadInt32()] : "mscorlib";
                _byObject[id] = shape;
                ClassShape known;
                if (!Shapes.TryGetValue(Key(shape.Name, shape.Library), out known)) Shapes[Key(shape.Name, shape.Library)] = known = shape;
                Values(shape, nested);
                break;
            }
            case 6: _in.ReadInt32(); _in.ReadString(); break;
            case 7: {
                _in.ReadInt32();
                int arrayKind = _in.ReadByte();
                int rank = _in.ReadInt32();
                long length = 1;
                for (int i = 0; i < rank; i++) length *= _in.ReadInt32();
                if (arrayKind >= 3) for (int i = 0; i < rank; i++) _in.ReadInt32();
                byte element = _in.ReadByte();
                object info = Info(element);
                if (element == 0)
                    for (long i = 0; i < length; i++) Primitive((byte)info);
                else
                    Elements(length);
                break;
            }
            case 8: Primitive(_in.ReadByte()); break;
            case 9: _in.ReadInt32(); break;
            case 10: case 11: break;
            case 13: return -_in.ReadByte();
            case 14: return -_in.ReadInt32();
            case 15: {
                _in.ReadInt32();
                int length = _in.ReadInt32();
                byte p = _in.ReadByte();
                for (int i = 0; i < length; i++) Primitive(p);
                break;
            }
            case 16: case 17: _in.ReadInt32(); Elements(_in.ReadInt32()); break;
            default: throw new InvalidDataException("record kind " + kind);
        }
        return kind;
    }

    void Elements(long length) {
        for (long i = 0; i < length;) {
            int r = Record(true);
            i += r < 0 ? -r : 1;  // a run of nulls
        }
    }

    object Info(byte kind) {
        switch (kind) {
            case 0: case 7: return _in.ReadByte();
            case 3: return _in.ReadString();
            case 4: { string name = _in.ReadString(); return new object[] { name, _in.ReadInt32() }; }
            default: return null;
        }
    }

    void Values(ClassShape shape, bool nested) {
        ClassShape known = Shapes[Key(shape.Name, shape.Library)];
        if (nested) known.Inline = true;
        for (int i = 0; i < shape.Members.Length; i++) {
            if (shape.Kinds[i] == 0)
                Primitive((byte)shape.Infos[i]);
            else
                Record(true);
        }
    }

    void Primitive(byte p) {
        switch (p) {
            case 1: case 2: case 10: _in.ReadByte(); break;
            case 3: _in.ReadChar(); break;
            case 5: case 18: _in.ReadString(); break;
            case 7: case 14: _in.ReadInt16(); break;
            case 8: case 11: case 15: _in.ReadInt32(); break;
            case 6: case 9: case 12: case 13: case 16: _in.ReadInt64(); break;
            case 17: break;
            default: throw new InvalidDataException("primitive type " + p);
        }
    }

    public string LibraryName(int id) { return _libraries[id]; }

    public static Type PrimitiveType(byte p) {
        switch (p) {
            case 1: return typeof(bool);
            case 2: return typeof(byte);
            case 3: return typeof(char);
            case 5: return typeof(decimal);
            case 6: return typeof(double);
            case 7: return typeof(short);
            case 8: return typeof(int);
            case 9: return typeof(long);
            case 10: return typeof(sbyte);
            case 11: return typeof(float);
            case 12: return typeof(TimeSpan);
            case 13: return typeof(DateTime);
            case 14: return typeof(ushort);
            case 15: return typeof(uint);
            case 16: return typeof(ulong);
            default: return typeof(string);
        }
    }
}

// Finds the runtime's own types and makes a real type for every other name the
// stream shows: an enumeration, a value type or a serialisable class, with one
// field for each member under the type the stream declared for it, as the
// game's own program would have them. The formatter then reads and writes these
// objects as it does any program's.
public sealed class RecordBinder : SerializationBinder {
    readonly StreamScan _scan;
    readonly Dictionary<string, Type> _types = new Dictionary<string, Type>();  // builders until made
    readonly Dictionary<string, ModuleBuilder> _libraries = new Dictionary<string, ModuleBuilder>();
    readonly Dictionary<string, Type> _bound = new Dictionary<string, Type>();
    readonly List<KeyValuePair<string, TypeBuilder>> _pending = new List<KeyValuePair<string, TypeBuilder>>();
    readonly Dictionary<string, ClassShape> _shapeOf = new Dictionary<string, ClassShape>();
    readonly Dictionary<TypeBuilder, List<Type>> _fieldTypes = new Dictionary<TypeBuilder, List<Type>>();
    int _made;

    public RecordBinder(StreamScan scan) {
        _scan = scan;
        foreach (var shape in scan.Shapes.Values)
            if (!IsSystem(shape.Library)) Declare(shape.Library, shape.Name);
        // Fields go in once every builder exists, as the members' types refer to each other.
        for (int i = 0; i < _pending.Count; i++) DefineFields(_pending[i].Key, _pending[i].Value);
        CreateAll();
    }

    public int Made { get { return _made; } }

    static bool IsSystem(string library) {
        return library == "mscorlib" || library.StartsWith("mscorlib,", StringComparison.Ordinal);
    }

    static string Key(string name, string library) { return name + ", " + library; }

    public override Type BindToType(string assemblyName, string typeName) {
        string key = Key(typeName, assemblyName);
        Type t;
        if (_bound.TryGetValue(key, out t)) return t;
        t = Type.GetType(key, ResolveLibrary, ResolveType, true);
        _bound[key] = t;
        return t;
    }

    Assembly ResolveLibrary(AssemblyName name) {
        if (IsSystem(name.FullName)) return typeof(object).Assembly;
        try {
            return Assembly.Load(name);
        } catch (FileNotFoundException) {
            return Library(name.FullName).Assembly;
        }
    }

    Type ResolveType(Assembly library, string name, bool ignoreCase) {
        if (library == null) library = typeof(object).Assembly;
        Type found = library is AssemblyBuilder ? null : library.GetType(name, false, ignoreCase);
        return found ?? Declare(library.FullName, name);
    }

    ModuleBuilder Library(string fullName) {
        ModuleBuilder module;
        if (!_libraries.TryGetValue(fullName, out module)) {
            var builder = AppDomain.CurrentDomain.DefineDynamicAssembly(new AssemblyName(fullName),
                                                                       AssemblyBuilderAccess.Run);
            module = builder.DefineDynamicModule(new AssemblyName(fullName).Name);
            _libraries[fullName] = module;
        }
        return module;
    }

    // The type of that full name (the progress holds no nested classes). A name
    // the stream shows no members of (a member that is always null, an element
    // type of an empty list) becomes an empty class.
    Type Declare(string library, string name) {
        string key = Key(name, library);
        Type t;
        if (_types.TryGetValue(key, out t)) return t;
        ClassShape shape;
        _scan.Shapes.TryGetValue(key, out shape);
        ModuleBuilder module = Library(library);
        if (shape != null && shape.IsEnum) {
            t = module.DefineEnum(name, TypeAttributes.Public, StreamScan.PrimitiveType((byte)shape.Infos[0]))
                    .CreateType();
            _made++;
        } else {
            TypeBuilder builder;
            if (shape != null && shape.Inline)
                builder = module.DefineType(name, TypeAttributes.Public | TypeAttributes.Sealed |
                                                      TypeAttributes.Serializable | TypeAttributes.SequentialLayout,
                                            typeof(ValueType));
            else
                builder = module.DefineType(name, TypeAttributes.Class | TypeAttributes.Serializable |
                                                      TypeAttributes.Public);
            if (shape != null) _shapeOf[key] = shape;
            _pending.Add(new KeyValuePair<string, TypeBuilder>(key, builder));
            t = builder;
        }
        _types[key] = t;
        return t;
    }

    void DefineFields(string key, TypeBuilder builder) {
        ClassShape shape;
        var types = new List<Type>();
        _fieldTypes[builder] = types;
        if (!_shapeOf.TryGetValue(key, out shape)) return;
        for (int i = 0; i < shape.Members.Length; i++) {
            Type t = DeclaredType(shape.Kinds[i], shape.Infos[i]);
            builder.DefineField(shape.Members[i], t, FieldAttributes.Public);
            types.Add(t);
        }
    }

    Type DeclaredType(byte kind, object info) {
        switch (kind) {
            case 0: return StreamScan.PrimitiveType((byte)info);
            case 1: return typeof(string);
            case 2: return typeof(object);
            case 3: return Type.GetType((string)info, ResolveLibrary, ResolveType, true);
            case 4: {
                var pair = (object[])info;
                return Type.GetType(Key((string)pair[0], _scan.LibraryName((int)pair[1])), ResolveLibrary, ResolveType,
                                    true);
            }
            case 5: return typeof(object[]);
            case 6: return typeof(string[]);
            case 7: return StreamScan.PrimitiveType((byte)info).MakeArrayType();
            default: throw new InvalidDataException("binary type " + kind);
        }
    }

    // Value types before the types that hold them; a value type waits for the
    // value types in its fields.
    void CreateAll() {
        var left = new List<KeyValuePair<string, TypeBuilder>>(_pending);
        while (left.Count > 0) {
            int before = left.Count;
            for (int i = 0; i < left.Count;) {
                if (!Ready(left[i].Value, left)) {
                    i++;
                    continue;
                }
                _types[left[i].Key] = left[i].Value.CreateType();
                _made++;
                left.RemoveAt(i);
            }
            if (left.Count == before) throw new InvalidDataException("value types hold each other: " + left[0].Key);
        }
    }

    bool Ready(TypeBuilder builder, List<KeyValuePair<string, TypeBuilder>> left) {
        if (!builder.IsValueType) return !left.Exists(p => p.Value.IsValueType);
        foreach (Type t in _fieldTypes[builder])
            if (t != builder && left.Exists(p => p.Value == t && p.Value.IsValueType)) return false;
        return true;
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
        if (args.Length != 6) {
            Console.Error.WriteLine(
                "usage: SavePeer.exe <graph.nrbf> <scratch file> <key> <iv> <iterations> <written.nrbf>");
            return 2;
        }
        byte[] written = File.ReadAllBytes(args[0]);
        var binder = new RecordBinder(new StreamScan(written));
        var formatter = new BinaryFormatter();
        formatter.Binder = binder;
        // Types are written with their libraries' full names, as the writer named them.
        formatter.AssemblyFormat = System.Runtime.Serialization.Formatters.FormatterAssemblyStyle.Full;
        object graph;
        using (var ms = new MemoryStream(written)) graph = formatter.Deserialize(ms);
        using (var ms = new MemoryStream()) {
            formatter.Serialize(ms, graph);
            File.WriteAllBytes(args[5], ms.ToArray());
        }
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
        if (iterations <= 0) return 0;  // the plain save only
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
                          readMs.ToString("F3", CultureInfo.InvariantCulture) + " types " + binder.Made);
        return 0;
    }
}
