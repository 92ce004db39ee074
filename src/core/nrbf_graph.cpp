/*
 * Reads a .NET binary serialization stream into a graph of objects keyed by id. Run checks the
 * header and feeds each top-level record to ValueRecord, which calls the class, string and array
 * readers; these call ValueRecord again for nested values and store each finished object through
 * Define. Objects refer to each other by id only. Class layouts and library names from earlier
 * records are remembered, because later records refer back to them, so the stream must be read
 * strictly in order. Broken input and exceeded limits end the parse with an Error.
 */
#include "core/nrbf_graph.h"

#include <bit>
#include <cstring>
#include <utility>

namespace virir::nrbf {

namespace {

// The byte that opens each record; the numbers are fixed by the format.
enum Record : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

struct MemberType {
  BinaryType type = BinaryType::Object;
  Primitive primitive = Primitive::Null;  // for Primitive and PrimitiveArray
};

/// What a ClassWithId refers back to: the class and how its members are written.
struct Meta {
  // Shared with each object of the class, so the ClassInfo outlives the parser.
  std::shared_ptr<const ClassInfo> cls;
  bool typed = false;
  std::vector<MemberType> types;
};

// Good for one Run, which moves the graph out. It keeps a view of the input and a reference to the
// limits, so both must outlive it.
class Parser {
 public:
  Parser(std::string_view in, const Limits& limits) : in_(in), limits_(limits) {}

  Graph Run() {
    if (U8() != kHeader) Fail("the stream does not start with its header");
    graph_.root = I32();
    I32();  // header id
    // The two declarators are evaluated left to right, which matches the order in the stream.
    const int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0) Fail("unknown format version");
    while (true) {
      const uint8_t type = U8();
      if (type == kMessageEnd) break;
      TopLevel(type);
    }
    // Checked only after the end record, since the root may be defined anywhere in the stream. A
    // root id of 0 is accepted as no root.
    if (graph_.root != 0 && !graph_.Find(graph_.root)) Fail("the root object is missing");
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw Error("object graph, byte " + std::to_string(pos_) + ": " + what);
  }

  // --- bytes -------------------------------------------------------------------------------
  void Need(size_t n) const {
    // `pos_` moves only after this check and so never passes the end; the subtraction cannot wrap,
    // whereas `pos_ + n` could for a huge `n`.
    if (in_.size() - pos_ < n) Fail("the stream ends early");
  }
  template <class T>
  T Raw() {
    Need(sizeof(T));
    T v;
    // Copied rather than cast, as a value may start at any byte offset.
    std::memcpy(&v, in_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    // The stream is little-endian, so a big-endian machine reverses the bytes.
    if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
      auto* p = reinterpret_cast<unsigned char*>(&v);
      for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(p[i], p[sizeof(T) - 1 - i]);
    }
    return v;
  }
  uint8_t U8() { return Raw<uint8_t>(); }
  int32_t I32() { return Raw<int32_t>(); }
  int32_t Count() {
    const int32_t n = I32();
    // Rejected here because callers convert the count to size_t, where a negative number would
    // become enormous.
    if (n < 0) Fail("a negative count");
    return n;
  }
  std::string String() {
    // The length is 7 bits a byte, least significant first, at most five bytes.
    uint32_t length = 0;
    // The high bit says that another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256
    // = 300.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("a string length longer than five bytes");
      const uint8_t b = U8();
      length |= uint32_t(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > uint32_t(INT32_MAX)) Fail("a string length beyond 31 bits");
    Need(length);
    std::string s(in_.substr(pos_, length));
    pos_ += length;
    return s;
  }

  // --- budget ------------------------------------------------------------------------------
  void Spend(size_t values) {
    // `used_` never exceeds the limit, so the subtraction cannot wrap. Callers spend before they
    // reserve, which keeps a forged count from causing a huge allocation.
    if (values > limits_.max_values - used_) Fail("more values than the graph may hold");
    used_ += values;
  }
  // Counts the nesting of ValueRecord for the length of a scope. Nested objects are read by
  // recursion, so this limit is what protects the call stack.
  struct Depth {
    Parser& p;
    explicit Depth(Parser& parser) : p(parser) {
      if (++p.depth_ > p.limits_.max_depth) p.Fail("objects nested too deep");
    }
    ~Depth() { --p.depth_; }
  };

  // --- objects -----------------------------------------------------------------------------
  Object& Define(int32_t id, Object object) {
    if (id == 0) Fail("an object with id 0");
    auto [it, fresh] = graph_.objects.emplace(id, std::move(object));
    if (!fresh) Fail("two objects with id " + std::to_string(id));
    return it->second;
  }

  // Nothing is looked up here: the id may belong to an object that comes later in the stream.
  Value Ref(int32_t id) {
    Value v;
    v.kind = Value::Kind::Ref;
    v.ref = id;
    return v;
  }

  Value PrimitiveValue(Primitive p) {
    Value v;
    switch (p) {
      case Primitive::Boolean:
        v.kind = Value::Kind::Bool, v.i = U8() != 0;
        break;
      case Primitive::Byte:
        v.kind = Value::Kind::UInt, v.u = U8();
        break;
      case Primitive::SByte:
        v.kind = Value::Kind::Int, v.i = Raw<int8_t>();
        break;
      case Primitive::Int16:
        v.kind = Value::Kind::Int, v.i = Raw<int16_t>();
        break;
      case Primitive::UInt16:
        v.kind = Value::Kind::UInt, v.u = Raw<uint16_t>();
        break;
      case Primitive::Int32:
        v.kind = Value::Kind::Int, v.i = Raw<int32_t>();
        break;
      case Primitive::UInt32:
        v.kind = Value::Kind::UInt, v.u = Raw<uint32_t>();
        break;
      case Primitive::Int64:
      case Primitive::TimeSpan:
      // Time spans and dates keep their raw 64 bits; nothing is converted.
      case Primitive::DateTime:
        v.kind = Value::Kind::Int, v.i = Raw<int64_t>();
        break;
      case Primitive::UInt64:
        v.kind = Value::Kind::UInt, v.u = Raw<uint64_t>();
        break;
      case Primitive::Single:
        v.kind = Value::Kind::Float, v.d = Raw<float>();
        break;
      case Primitive::Double:
        v.kind = Value::Kind::Float, v.d = Raw<double>();
        break;
      case Primitive::Char:
        v.kind = Value::Kind::Char, v.u = Utf8Char();
        break;
      case Primitive::Decimal:
        // The value holds an index into the graph's list of decimals, where the number is kept as
        // its text.
        v.kind = Value::Kind::Decimal, v.u = graph_.decimals.size();
        graph_.decimals.push_back(String());
        break;
      default:
        Fail("primitive type " + std::to_string(int(p)) + " cannot stand here");
    }
    return v;
  }

  /// A character is written as its UTF-8 sequence.
  uint32_t Utf8Char() {
    const uint8_t lead = U8();
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0) Fail("a broken character");
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. E3 81 82 gives 3, then (3 << 6) | 1 = 0xC1, then (0xC1 << 6) | 2 = 0x3042.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
      const uint8_t b = U8();
      if ((b & 0xC0) != 0x80) Fail("a broken character");
      cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
  }

  Primitive PrimitiveCode() {
    const uint8_t p = U8();
    // The format leaves code 4 unused. Null and string pass this test and are turned away where a
    // plain primitive is needed.
    if (p < 1 || p > 18 || p == 4) Fail("unknown primitive type " + std::to_string(p));
    return Primitive(p);
  }

  BinaryType TypeCode() {
    const uint8_t t = U8();
    if (t > 7) Fail("unknown member type " + std::to_string(t));
    return BinaryType(t);
  }

  /// The extra information that follows a member or element type; answers the primitive.
  MemberType AdditionalInfo(BinaryType type) {
    MemberType m;
    m.type = type;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        m.primitive = PrimitiveCode();
        if (m.primitive == Primitive::Null || m.primitive == Primitive::String)
          Fail("a primitive member of type null or string");
        break;
      case BinaryType::SystemClass:
        // The class name is not kept, but it has to be read so that the next field starts at the
        // right byte.
        String();
        break;
      case BinaryType::Class:
        String();
        I32();  // library id
        break;
      default:
        break;
    }
    return m;
  }

  void TopLevel(uint8_t type) {
    switch (type) {
      case kClassWithId:
      case kSystemClassWithMembers:
      case kClassWithMembers:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes:
      case kBinaryObjectString:
      case kBinaryArray:
      case kArraySinglePrimitive:
      case kArraySingleObject:
      case kArraySingleString:
      case kBinaryLibrary:
        // The returned value can be dropped, because the object has already been stored in the
        // graph.
        ValueRecord(type, nullptr);
        return;
      default:
        Fail("record type " + std::to_string(type) + " cannot stand at the top");
    }
  }

  /// A record that stands as a value. Inside an array `null_run` receives the count of a run of
  /// nulls.
  Value ValueRecord(uint8_t type, int32_t* null_run) {
    Depth depth(*this);
    // A library record may stand in front of the value that needs it, so reading goes on to the
    // record behind it.
    while (type == kBinaryLibrary) {
      const int32_t id = I32();
      std::string name = String();
      if (!libraries_.emplace(id, std::move(name)).second) Fail("two libraries with one id");
      // At the top no value has to follow; returning lets Run read the next type, which may be the
      // end record.
      if (null_run == nullptr && depth_ == 1) return Value();  // a library at the top level
      type = U8();
    }
    switch (type) {
      case kClassWithId:
      case kSystemClassWithMembers:
      case kClassWithMembers:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes:
        return Ref(ClassRecord(type));
      case kBinaryObjectString: {
        const int32_t id = I32();
        Object o;
        o.kind = Object::Kind::String;
        o.text = String();
        Define(id, std::move(o));
        return Ref(id);
      }
      case kBinaryArray:
        return Ref(BinaryArrayRecord());
      case kArraySinglePrimitive:
        return Ref(SinglePrimitiveArray());
      case kArraySingleObject:
      case kArraySingleString:
        return Ref(SingleArray());
      case kMemberPrimitiveTyped:
        return PrimitiveValue(PrimitiveCode());
      case kMemberReference: {
        const int32_t id = I32();
        if (id == 0) Fail("a reference to id 0");
        return Ref(id);
      }
      case kObjectNull:
        return Value();
      case kObjectNullMultiple256:
      case kObjectNullMultiple: {
        if (!null_run) Fail("a run of nulls outside an array");
        *null_run = type == kObjectNullMultiple256 ? U8() : Count();
        // RecordElements takes a run of 0 to mean a single ordinary value, so an empty run would
        // wrongly add one null.
        if (*null_run == 0) Fail("a run of no nulls");
        return Value();
      }
      default:
        Fail("record type " + std::to_string(type) + " cannot stand as a value");
    }
  }

  int32_t ClassRecord(uint8_t type) {
    const int32_t id = I32();
    std::shared_ptr<const Meta> meta;
    if (type == kClassWithId) {
      // The second id names an earlier object of the same class, whose layout is used again.
      auto it = metas_.find(I32());
      if (it == metas_.end()) Fail("a class that refers to no earlier class");
      meta = it->second;
    } else {
      auto info = std::make_shared<ClassInfo>();
      auto m = std::make_shared<Meta>();
      info->name = String();
      const int32_t count = Count();
      // Every member needs at least a byte of name, so the count cannot exceed what is left.
      Need(size_t(count));
      info->members.reserve(size_t(count));
      for (int32_t i = 0; i < count; ++i) info->members.push_back(String());
      m->typed = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
      if (m->typed) {
        // All type codes come first and their extra information after them, hence two passes.
        std::vector<BinaryType> codes;
        codes.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) codes.push_back(TypeCode());
        for (BinaryType c : codes) m->types.push_back(AdditionalInfo(c));
      }
      if (type == kClassWithMembers || type == kClassWithMembersAndTypes) {
        auto lib = libraries_.find(I32());
        if (lib == libraries_.end()) Fail("a class of an unknown library");
        info->library = lib->second;
      }
      m->cls = info;
      meta = m;
    }
    // Must come before the members are read: a member may hold an object of this same class that
    // refers back to this id, as in a linked list. Objects made from a ClassWithId are entered
    // too, so they can be referred to in turn.
    metas_[id] = meta;
    Spend(meta->cls->members.size());
    std::vector<Value> values;
    values.reserve(meta->cls->members.size());
    for (size_t i = 0; i < meta->cls->members.size(); ++i) {
      // Only a typed primitive is written bare, without a record type byte. Other members,
      // primitive arrays included, are full records.
      if (meta->typed && meta->types[i].type == BinaryType::Primitive)
        values.push_back(PrimitiveValue(meta->types[i].primitive));
      else
        values.push_back(ValueRecord(U8(), nullptr));
    }
    Object o;
    o.kind = Object::Kind::Class;
    o.cls = meta->cls;
    o.values = std::move(values);
    Define(id, std::move(o));
    return id;
  }

  /// Elements that are records, with runs of nulls.
  void RecordElements(std::vector<Value>& out, size_t total) {
    // One record can fill several places. With a total of 5, a reference followed by a run of 4
    // nulls gives sizes 1 and then 5.
    while (out.size() < total) {
      int32_t run = 0;
      Value v = ValueRecord(U8(), &run);
      if (run > 0) {
        if (size_t(run) > total - out.size()) Fail("a run of nulls beyond the array's end");
        out.resize(out.size() + size_t(run));
      } else {
        out.push_back(v);
      }
    }
  }

  int32_t BinaryArrayRecord() {
    const int32_t id = I32();
    const uint8_t shape = U8();
    if (shape > 5) Fail("unknown array shape");
    const int32_t rank = I32();
    if (rank < 1 || rank > 32) Fail("an array of rank " + std::to_string(rank));
    size_t total = 1;
    for (int32_t i = 0; i < rank; ++i) {
      const size_t length = size_t(Count());
      // Dividing first keeps the product from overflowing. Lengths 2 and 3 give a total of 6; a
      // zero length makes the total 0 and it stays 0.
      if (length && total > limits_.max_values / length)
        Fail("more values than the graph may hold");
      total *= length;
    }
    // These shapes carry one lower bound per dimension. The bounds are skipped and the lengths are
    // not kept, so the object has only its rank and a flat list of values.
    if (shape >= 3)
      for (int32_t i = 0; i < rank; ++i) I32();  // lower bounds
    const MemberType element = AdditionalInfo(TypeCode());
    Spend(total);
    Object o;
    o.kind = Object::Kind::Array;
    o.rank = rank;
    if (element.type == BinaryType::Primitive) {
      Need(total);  // a primitive is at least a byte
      o.values.reserve(total);
      for (size_t i = 0; i < total; ++i) o.values.push_back(PrimitiveValue(element.primitive));
    } else {
      RecordElements(o.values, total);
    }
    Define(id, std::move(o));
    return id;
  }

  int32_t SinglePrimitiveArray() {
    const int32_t id = I32();
    const size_t length = size_t(Count());
    const Primitive p = PrimitiveCode();
    Spend(length);
    // Each element takes at least one byte, so a length beyond the remaining input fails before
    // the reserve.
    Need(length);
    Object o;
    o.kind = Object::Kind::Array;
    o.values.reserve(length);
    for (size_t i = 0; i < length; ++i) o.values.push_back(PrimitiveValue(p));
    Define(id, std::move(o));
    return id;
  }

  int32_t SingleArray() {
    const int32_t id = I32();
    const size_t length = size_t(Count());
    // The remaining input gives no bound here, as a few bytes can stand for a long run of nulls;
    // the budget alone limits the length.
    Spend(length);
    Object o;
    o.kind = Object::Kind::Array;
    RecordElements(o.values, length);
    Define(id, std::move(o));
    return id;
  }

  std::string_view in_;
  size_t pos_ = 0;
  const Limits& limits_;
  size_t used_ = 0;
  int depth_ = 0;
  Graph graph_;
  // Class layouts by the id of each object that used them, for ClassWithId records.
  std::unordered_map<int32_t, std::shared_ptr<const Meta>> metas_;
  std::unordered_map<int32_t, std::string> libraries_;
};

}  // namespace

// The parser lives only within this call, so views and limits passed as temporaries stay valid
// long enough.
Graph Parse(std::string_view bytes, const Limits& limits) { return Parser(bytes, limits).Run(); }

}  // namespace virir::nrbf
