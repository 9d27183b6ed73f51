/*
 * Turns a binary object stream into a graph of objects in two passes. The first walks the bytes
 * once from the front and stores each string, class and array record with its values, in which
 * other records are named only by id. The second starts at the root id, follows those ids and
 * builds each record it reaches once, checking values against their declared types. Two passes are
 * needed because a reference may name a record that comes later in the stream. They share one
 * error text, and the id table must be complete before building starts.
 */
#include "platform/serial/NrbfReader.h"

#include <deque>
#include <exception>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/serial/ArrayObject.h"
#include "platform/serial/NrbfRecordType.h"

namespace Platform::Serial
{

namespace
{
// The highest type code ReadTypeInfo accepts; a larger byte is refused before it is cast to
// BinaryType.
constexpr std::uint8_t LAST_BINARY_TYPE = static_cast<std::uint8_t>(BinaryType::PrimitiveArray);

// A member value or element as it stands in the stream: objects only by id until resolved.
struct RawValue
{
    enum class Kind : std::uint8_t
    {
        Null,
        Primitive,
        Reference,
    };
    // Null by default, so the slots ReadItems adds with resize for a run of nulls are already
    // correct.
    Kind kind{Kind::Null};
    PrimitiveType primitive{PrimitiveType::Null};
    // Meaningful for Primitive only: the value's bytes joined with the first one lowest,
    // zero-extended.
    std::uint64_t bits{0};
    std::int32_t id{0};
};

// One string, class or array after the first pass. The kind decides which fields count, and the
// state only moves forward, changed by Build alone.
struct RawRecord
{
    enum class Kind : std::uint8_t
    {
        Class,
        Array,
        String,
    };
    enum class State : std::uint8_t
    {
        Unbuilt,
        // Set while the records this one refers to are being built; meeting it again in this state
        // means the references form a circle.
        Building,
        Built,
    };
    Kind kind{Kind::Class};
    State state{State::Unbuilt};
    ClassInfoPtr info;  // Class
    MemberType element; // Array
    std::string text;   // String
    // One per member in the order of info->members, or one per element with runs of nulls
    // expanded; emptied once the record is built.
    std::vector<RawValue> values;
    // Valid only in state Built. Later references copy it and so share the one object, array or
    // string.
    Value built;
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Serves one stream: position, tables and error are never reset, so each stream needs a fresh
// Reader. The bool methods return false on failure and their callers stop at once, so an out
// parameter counts only after true.
class Reader
{
public:
    Reader(std::span<const std::uint8_t> bytes, const AllowList& allowed, const ReadLimits& limits)
        : m_bytes(bytes), m_allowed(allowed), m_limits(limits)
    {
    }

    Result<ClassObjectPtr> Run()
    {
        std::int32_t rootId = 0;
        Value root;
        // The order matters and && keeps it: the header yields the root id, the records fill
        // m_index, and only then can Build look ids up. Records the root does not lead to are read
        // and checked but never built.
        if (!ReadHeader(rootId) || !ReadRecords() || !Build(rootId, 0, root))
        {
            return Failure{m_error};
        }
        // The root id may just as well name a string or an array, which Build accepts.
        if (!root.IsObject())
        {
            return Failure{"the root record is not a class object"};
        }
        return root.AsObject();
    }

private:
    // --- bytes ---

    bool Fail(const std::string& message)
    {
        // The first reason is kept, since it lies closest to the cause. The offset is where
        // reading stopped, not where the record began: after a bad record code it is one past that
        // code.
        if (m_error.empty())
        {
            m_error = message + " (offset " + std::to_string(m_position) + ")";
        }
        return false;
    }

    // Cannot wrap below zero, because every advance of m_position follows a Need for the same
    // number of bytes.
    std::size_t Left() const { return m_bytes.size() - m_position; }

    bool Need(std::size_t size)
    {
        if (size > Left())
        {
            return Fail("truncated stream: " + std::to_string(size) + " bytes needed, " +
                        std::to_string(Left()) + " left");
        }
        return true;
    }

    // Reads a little-endian number of up to 8 bytes: 2C 01 gives 0x2C + (0x01 << 8) = 300. When
    // bytes are missing, neither out nor the position changes.
    bool Bits(std::size_t size, std::uint64_t& out)
    {
        if (!Need(size))
        {
            return false;
        }
        out = 0;
        for (std::size_t i = 0; i < size; ++i)
        {
            out |= std::uint64_t{m_bytes[m_position + i]} << (8 * i);
        }
        m_position += size;
        return true;
    }

    bool U8(std::uint8_t& out)
    {
        std::uint64_t bits = 0;
        const bool ok = Bits(1, bits);
        out = static_cast<std::uint8_t>(bits);
        return ok;
    }

    // The bits keep their pattern on the way to the signed type, so FF FF FF FF becomes -1.
    bool I32(std::int32_t& out)
    {
        std::uint64_t bits = 0;
        const bool ok = Bits(4, bits);
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        return ok;
    }

    // Reads a count that callers cast to std::size_t; a negative one would turn into a huge size
    // there. Zero is accepted.
    bool Count(std::int32_t& out, const char* what)
    {
        if (!I32(out))
        {
            return false;
        }
        return out >= 0 || Fail(std::string("negative ") + what + " " + std::to_string(out));
    }

    // A 7-bit encoded length of at most five bytes and 2^31 - 1, then that many bytes.
    bool Text(std::string& out)
    {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7)
        {
            std::uint8_t part = 0;
            if (!U8(part))
            {
                return false;
            }
            // The fifth byte supplies bits 28 to 30 only. Anything above 0x07 would pass 2^31 - 1
            // or ask for a sixth byte, so this test also ends the loop.
            if (shift == 28 && part > 0x07)
            {
                return Fail("bad string length");
            }
            // Low groups come first: AC 02 gives 0x2C + (0x02 << 7) = 44 + 256 = 300.
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0)
            {
                break;
            }
        }
        // Checked before the assign, so a false length can neither read past the end nor cause a
        // large allocation.
        if (!Need(length))
        {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(m_bytes.data() + m_position), length);
        m_position += length;
        return true;
    }

    // Charges values against the budget of the whole stream. Callers do this before they reserve
    // memory, since a short stream can announce long arrays of nulls.
    bool Spend(std::size_t values)
    {
        // Written as a subtraction so that no sum can overflow; m_values never exceeds maxValues,
        // so the difference cannot wrap.
        if (values > m_limits.maxValues - m_values)
        {
            return Fail("more than " + std::to_string(m_limits.maxValues) + " values in one stream");
        }
        m_values += values;
        return true;
    }

    // The type must have passed PrimitiveCode or come from an allowed class, as the stream holds
    // no size of its own here.
    bool Primitive(PrimitiveType type, RawValue& out)
    {
        out.kind = RawValue::Kind::Primitive;
        out.primitive = type;
        return Bits(PrimitiveSize(type), out.bits);
    }

    // A size of 0 marks a type this reader does not handle. Refusing it here also keeps the
    // division in ReadItems away from zero.
    bool PrimitiveCode(PrimitiveType& out)
    {
        std::uint8_t code = 0;
        if (!U8(code))
        {
            return false;
        }
        out = static_cast<PrimitiveType>(code);
        return PrimitiveSize(out) > 0 || Fail("unsupported primitive type " + std::to_string(code));
    }

    // --- records ---

    bool ReadHeader(std::int32_t& rootId)
    {
        std::uint8_t code = 0;
        std::int32_t headerId = 0;
        std::int32_t major = 0;
        std::int32_t minor = 0;
        if (!U8(code))
        {
            return false;
        }
        if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        {
            return Fail("the stream does not start with a header record");
        }
        if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor))
        {
            return false;
        }
        if (major != NRBF_MAJOR_VERSION || minor != NRBF_MINOR_VERSION)
        {
            return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return true;
    }

    // Reads top-level records until the end record. A stream that stops without one fails in U8 as
    // truncated.
    bool ReadRecords()
    {
        for (;;)
        {
            std::uint8_t code = 0;
            std::int32_t id = 0;
            if (!U8(code))
            {
                return false;
            }
            switch (static_cast<RecordType>(code))
            {
            case RecordType::MessageEnd:
                return true;
            case RecordType::BinaryLibrary:
                if (!ReadLibrary())
                {
                    return false;
                }
                break;
            default:
                if (!ReadReferenceable(code, 0, id))
                {
                    return false;
                }
                break;
            }
        }
    }

    // Libraries must be declared before use, because LibraryName searches only those read so far.
    bool ReadLibrary()
    {
        std::int32_t id = 0;
        std::string name;
        if (!I32(id) || !Text(name))
        {
            return false;
        }
        return m_libraries.emplace(id, std::move(name)).second ||
               Fail("duplicate library id " + std::to_string(id));
    }

    // The next record code, with any library records before it read on the way.
    bool NextCode(std::uint8_t& code)
    {
        for (;;)
        {
            if (!U8(code))
            {
                return false;
            }
            if (code != static_cast<std::uint8_t>(RecordType::BinaryLibrary))
            {
                return true;
            }
            if (!ReadLibrary())
            {
                return false;
            }
        }
    }

    bool LibraryName(std::int32_t id, std::string& out)
    {
        const auto entry = m_libraries.find(id);
        if (entry == m_libraries.end())
        {
            return Fail("unknown library id " + std::to_string(id));
        }
        out = entry->second;
        return true;
    }

    // Gives the record its id. Class and array records arrive here after their contents, so
    // records written inside them are registered first, and an inner record that reuses the outer
    // id makes the outer one fail.
    bool Register(std::int32_t id, RawRecord&& record)
    {
        if (!m_index.emplace(id, m_records.size()).second)
        {
            return Fail("duplicate object id " + std::to_string(id));
        }
        m_records.push_back(std::move(record));
        return true;
    }

    // Reads a record that has an id and returns that id. Depth is 0 for a top-level record and one
    // more for each record it is written inside.
    bool ReadReferenceable(std::uint8_t code, int depth, std::int32_t& id)
    {
        // Bounds the recursion through ReadClass or ReadArray, ReadItem and back, which would
        // otherwise be as deep as the stream asks. With a limit of 64, depth 64 still passes and
        // 65 fails.
        if (depth > m_limits.maxDepth)
        {
            return Fail("records nested too deeply");
        }
        switch (static_cast<RecordType>(code))
        {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(static_cast<RecordType>(code), depth, id);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadArray(static_cast<RecordType>(code), depth, id);
        case RecordType::BinaryObjectString:
        {
            RawRecord record;
            record.kind = RawRecord::Kind::String;
            return I32(id) && Text(record.text) && Register(id, std::move(record));
        }
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
            return Fail("class records without member types are not supported");
        default:
            return Fail("unexpected record type " + std::to_string(code));
        }
    }

    // Reads what follows a type code: a primitive code, a class name, a class name with library
    // id, or nothing for the remaining kinds.
    bool ReadTypeInfo(std::uint8_t kind, MemberType& out)
    {
        if (kind > LAST_BINARY_TYPE)
        {
            return Fail("unknown binary type " + std::to_string(kind));
        }
        out = MemberType{};
        out.kind = static_cast<BinaryType>(kind);
        switch (out.kind)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return PrimitiveCode(out.primitive);
        case BinaryType::SystemClass:
            return Text(out.className);
        case BinaryType::Class:
        {
            std::int32_t library = 0;
            return Text(out.className) && I32(library) && LibraryName(library, out.library);
        }
        default:
            return true;
        }
    }

    // Reads a full class record's description and finds the allowed class it must equal.
    bool ReadClassInfo(bool system, std::int32_t& id, ClassInfoPtr& out)
    {
        ClassInfo read;
        std::int32_t count = 0;
        if (!I32(id) || !Text(read.name) || !Count(count, "member count"))
        {
            return false;
        }
        // Each member takes at least a name length and a type code.
        if (static_cast<std::size_t>(count) > Left() / 2)
        {
            return Fail("member count " + std::to_string(count) + " exceeds the stream");
        }
        read.members.resize(static_cast<std::size_t>(count));
        for (MemberInfo& member : read.members)
        {
            if (!Text(member.name))
            {
                return false;
            }
        }
        // The stream lists all names, then all type codes, then the extra details of each type, so
        // the codes must be held until the last one is read.
        std::vector<std::uint8_t> kinds(read.members.size());
        for (std::uint8_t& kind : kinds)
        {
            if (!U8(kind))
            {
                return false;
            }
        }
        for (std::size_t i = 0; i < kinds.size(); ++i)
        {
            if (!ReadTypeInfo(kinds[i], read.members[i].type))
            {
                return false;
            }
        }
        std::int32_t library = 0;
        // Only non-system classes carry a library id, and it comes after the member types.
        if (!system && (!I32(library) || !LibraryName(library, read.library)))
        {
            return false;
        }
        // From here on the allow-list's own description is used; the one read from the stream
        // serves only for the comparison.
        out = m_allowed.Find(read.name, read.library);
        if (!out)
        {
            return Fail("class " + Quoted(read.name) + " of library " + Quoted(read.library) +
                        " is not allowed");
        }
        // Primitive members are stored without type codes, so values read by a differing
        // description would shift every byte after them.
        if (!out->SameShape(read))
        {
            return Fail("class " + Quoted(read.name) + " does not have the expected members");
        }
        // Stored before the member values are read, so an object nested in the first one of its
        // class can already refer to this description: object 2 inside object 1 may name metadata
        // 1.
        return m_metadata.emplace(id, out).second || Fail("duplicate object id " + std::to_string(id));
    }

    // Reads one object, either with its full description or with the id of an earlier full record,
    // then one value per member in the order of the description.
    bool ReadClass(RecordType type, int depth, std::int32_t& id)
    {
        RawRecord record;
        record.kind = RawRecord::Kind::Class;
        if (type == RecordType::ClassWithId)
        {
            std::int32_t metadataId = 0;
            if (!I32(id) || !I32(metadataId))
            {
                return false;
            }
            // Only ids of full class records are found here; the id of an object that was itself
            // written by reference is not.
            const auto known = m_metadata.find(metadataId);
            if (known == m_metadata.end())
            {
                return Fail("class record refers to unknown class metadata " + std::to_string(metadataId));
            }
            record.info = known->second;
        }
        else if (!ReadClassInfo(type == RecordType::SystemClassWithMembersAndTypes, id, record.info))
        {
            return false;
        }
        const auto& members = record.info->members;
        if (!Spend(members.size()))
        {
            return false;
        }
        record.values.reserve(members.size());
        for (const MemberInfo& member : members)
        {
            RawValue value;
            if (!ReadValue(member.type, depth, value))
            {
                return false;
            }
            record.values.push_back(value);
        }
        return Register(id, std::move(record));
    }

    // A primitive member is bare bytes of its declared type; any other member starts with a record
    // code.
    bool ReadValue(const MemberType& type, int depth, RawValue& out)
    {
        if (type.kind == BinaryType::Primitive)
        {
            return Primitive(type.primitive, out);
        }
        std::uint8_t code = 0;
        return NextCode(code) && ReadItem(code, depth, out);
    }

    // A member value or array element that is a record: null, reference, boxed primitive or a
    // record written in place.
    bool ReadItem(std::uint8_t code, int depth, RawValue& out)
    {
        switch (static_cast<RecordType>(code))
        {
        case RecordType::ObjectNull:
            out = RawValue{};
            return true;
        case RecordType::MemberReference:
            // Only the id is kept, as the target may not have been read yet.
            out.kind = RawValue::Kind::Reference;
            return I32(out.id);
        case RecordType::MemberPrimitiveTyped:
            return PrimitiveCode(out.primitive) && Primitive(out.primitive, out);
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            return Fail("a run of nulls outside an array");
        default:
            // A record written in place is stored like a top-level one and leaves a reference
            // behind, so Build needs no separate case for it.
            out.kind = RawValue::Kind::Reference;
            return ReadReferenceable(code, depth + 1, out.id);
        }
    }

    // Rejects an element type before any element is read. Objects inside an array declared as
    // Object pass here, but their own class records still go through ReadClassInfo.
    bool CheckElementType(const MemberType& element)
    {
        switch (element.kind)
        {
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
            return Fail("arrays of arrays are not supported");
        case BinaryType::Class:
        case BinaryType::SystemClass:
            return m_allowed.Find(element.className, element.library) ||
                   Fail("array of class " + Quoted(element.className) + " is not allowed");
        default:
            return true;
        }
    }

    bool ReadArray(RecordType type, int depth, std::int32_t& id)
    {
        RawRecord record;
        record.kind = RawRecord::Kind::Array;
        std::int32_t length = 0;
        if (!I32(id))
        {
            return false;
        }
        switch (type)
        {
        case RecordType::BinaryArray:
        {
            std::uint8_t shape = 0;
            std::int32_t rank = 0;
            std::uint8_t kind = 0;
            if (!U8(shape) || !I32(rank))
            {
                return false;
            }
            if (shape != NRBF_ARRAY_SINGLE || rank != 1)
            {
                return Fail("unsupported array shape " + std::to_string(shape) + " of rank " +
                            std::to_string(rank));
            }
            if (!Count(length, "array length") || !U8(kind) || !ReadTypeInfo(kind, record.element) ||
                !CheckElementType(record.element))
            {
                return false;
            }
            break;
        }
        case RecordType::ArraySinglePrimitive:
            // Null only fills the place until PrimitiveCode below stores the real type.
            record.element = MemberType::Primitive(PrimitiveType::Null);
            if (!Count(length, "array length") || !PrimitiveCode(record.element.primitive))
            {
                return false;
            }
            break;
        default:
            record.element =
                type == RecordType::ArraySingleString ? MemberType::String() : MemberType::Object();
            if (!Count(length, "array length"))
            {
                return false;
            }
            break;
        }
        // The items must be read before the record is moved into the table.
        return ReadItems(record.element, static_cast<std::size_t>(length), depth, record.values) &&
               Register(id, std::move(record));
    }

    // Reads the length of a run of nulls: one byte in the short form, four in the long one.
    // ReadItems checks its range.
    bool NullRun(std::uint8_t code, std::int32_t& run)
    {
        if (code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple))
        {
            return I32(run);
        }
        std::uint8_t shortRun = 0;
        const bool ok = U8(shortRun);
        run = shortRun;
        return ok;
    }

    // Fills out with exactly length values. Primitives stand back to back without codes; other
    // elements are one record each, except that one null-run record covers several.
    bool ReadItems(const MemberType& element, std::size_t length, int depth, std::vector<RawValue>& out)
    {
        if (element.kind == BinaryType::Primitive)
        {
            // Dividing avoids an overflow in length times size: with 20 bytes left, 4-byte
            // elements allow a length of 5 and 6 fails. Other elements have no such bound, because
            // a run of nulls is shorter than what it stands for; Spend limits those.
            if (length > Left() / PrimitiveSize(element.primitive))
            {
                return Fail("array of " + std::to_string(length) + " elements exceeds the stream");
            }
        }
        if (!Spend(length))
        {
            return false;
        }
        out.reserve(length);
        while (out.size() < length)
        {
            RawValue value;
            if (element.kind == BinaryType::Primitive)
            {
                if (!Primitive(element.primitive, value))
                {
                    return false;
                }
                out.push_back(value);
                continue;
            }
            std::uint8_t code = 0;
            if (!NextCode(code))
            {
                return false;
            }
            if (code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ||
                code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple))
            {
                std::int32_t run = 0;
                if (!NullRun(code, run))
                {
                    return false;
                }
                // A run must end within the array: with length 10 and 4 elements present, 6 nulls
                // fit and 7 do not. Refusing runs below 1 means each pass of the loop adds an
                // element.
                if (run < 1 || static_cast<std::size_t>(run) > length - out.size())
                {
                    return Fail("a run of " + std::to_string(run) + " nulls does not fit the array");
                }
                out.resize(out.size() + static_cast<std::size_t>(run));
                continue;
            }
            if (!ReadItem(code, depth, value))
            {
                return false;
            }
            out.push_back(value);
        }
        return true;
    }

    // --- resolution ---

    bool FailBuild(const std::string& message)
    {
        if (m_error.empty())
        {
            m_error = message;
        }
        return false;
    }

    // Turns a raw value into a final one; only a reference leads back into Build, one level
    // deeper.
    bool BuildValue(const RawValue& raw, int depth, Value& out)
    {
        switch (raw.kind)
        {
        case RawValue::Kind::Null:
            out = Value();
            return true;
        case RawValue::Kind::Primitive:
            out = Value::FromBits(raw.primitive, raw.bits);
            return true;
        case RawValue::Kind::Reference:
            return Build(raw.id, depth + 1, out);
        }
        return false;
    }

    // Builds the record with this id, or hands out the finished one. No records are added in this
    // pass, so the reference into m_records stays valid through the recursion.
    bool Build(std::int32_t id, int depth, Value& out)
    {
        const auto entry = m_index.find(id);
        if (entry == m_index.end())
        {
            return FailBuild("reference to missing object " + std::to_string(id));
        }
        RawRecord& record = m_records[entry->second];
        // Comes before the depth test because a finished record needs no further recursion,
        // however deep the reference to it is.
        if (record.state == RawRecord::State::Built)
        {
            out = record.built;
            return true;
        }
        // If object 1 refers to 2 and 2 back to 1, the second visit to 1 ends here; without the
        // test the recursion would run on to the depth limit.
        if (record.state == RawRecord::State::Building)
        {
            return FailBuild("cyclic reference to object " + std::to_string(id));
        }
        if (depth > m_limits.maxDepth)
        {
            return FailBuild("references nested too deeply at object " + std::to_string(id));
        }
        record.state = RawRecord::State::Building;
        switch (record.kind)
        {
        case RawRecord::Kind::String:
            // The text can be moved out because a record is built only once; later references take
            // the Built path.
            out = Value::String(std::move(record.text));
            break;
        case RawRecord::Kind::Class:
            if (!BuildObject(record, id, depth, out))
            {
                return false;
            }
            break;
        case RawRecord::Kind::Array:
            if (!BuildArray(record, id, depth, out))
            {
                return false;
            }
            break;
        }
        // The raw values are no longer needed, so their memory is released while the rest of the
        // graph is built.
        record.values = {};
        record.built = out;
        record.state = RawRecord::State::Built;
        return true;
    }

    // Relies on ReadClass having stored exactly one value per member, so a single index serves
    // both lists.
    bool BuildObject(const RawRecord& record, std::int32_t id, int depth, Value& out)
    {
        const ClassObjectPtr object = ClassObject::Make(record.info);
        const auto& members = record.info->members;
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            if (!BuildValue(record.values[i], depth, object->At(i)))
            {
                return false;
            }
            // A reference can name a record of any kind, so whether it suits the member is known
            // only once its target is built.
            if (!Fits(members[i].type, object->At(i)))
            {
                return FailBuild("member " + Quoted(members[i].name) + " of class " +
                                 Quoted(record.info->name) + " (object " + std::to_string(id) +
                                 ") holds a value of another type");
            }
        }
        out = Value(object);
        return true;
    }

    // Checks each element as BuildObject does each member; nulls from runs are ordinary items by
    // now.
    bool BuildArray(const RawRecord& record, std::int32_t id, int depth, Value& out)
    {
        const ArrayObjectPtr array = ArrayObject::Make(record.element);
        array->Items().reserve(record.values.size());
        for (const RawValue& raw : record.values)
        {
            Value item;
            if (!BuildValue(raw, depth, item))
            {
                return false;
            }
            if (!Fits(record.element, item))
            {
                return FailBuild("an element of array " + std::to_string(id) +
                                 " does not fit its element type");
            }
            array->Items().push_back(std::move(item));
        }
        out = Value(array);
        return true;
    }

    // The bytes and the allow-list are borrowed and must outlive the Reader; ReadNrbf uses it only
    // within one call.
    std::span<const std::uint8_t> m_bytes;
    const AllowList& m_allowed;
    ReadLimits m_limits;
    std::size_t m_position{0};
    // Member values and array elements charged so far by Spend.
    std::size_t m_values{0};
    std::string m_error;
    std::unordered_map<std::int32_t, std::string> m_libraries;
    // Class descriptions by the id of the full record that introduced them, kept apart from
    // m_index because they are needed before that object is complete.
    std::unordered_map<std::int32_t, ClassInfoPtr> m_metadata;
    // Maps an object id to its place in m_records.
    std::unordered_map<std::int32_t, std::size_t> m_index;
    std::deque<RawRecord> m_records;
};
} // namespace

Result<ClassObjectPtr> ReadNrbf(std::span<const std::uint8_t> bytes, const AllowList& allowed,
                                const ReadLimits& limits)
{
    // Malformed input is reported through return values; this catches what the standard library
    // throws, such as std::bad_alloc from a reserve, so that callers have only the Result to
    // check.
    try
    {
        return Reader(bytes, allowed, limits).Run();
    }
    catch (const std::exception& error)
    {
        return Failure{std::string("binary stream reader: ") + error.what()};
    }
}

} // namespace Platform::Serial
