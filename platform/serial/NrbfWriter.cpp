/*
 * Turns an object graph into stream bytes with a queue instead of recursion: Run numbers the root,
 * writes the header and then takes waiting objects and arrays from the front of the queue. Writing
 * one puts references in place of the objects and arrays it holds and queues what still has to be
 * written, while strings and value types with a declared class are written on the spot. The
 * numbering, known libraries, known classes and first error are shared state, so the order of
 * look-ups decides the ids. After an error the loop ends and the bytes are dropped.
 */
#include "platform/serial/NrbfWriter.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/serial/ArrayObject.h"
#include "platform/serial/NrbfRecordType.h"

namespace Platform::Serial
{

namespace
{
constexpr std::size_t MIN_CAPACITY = 256;
// The reference writer hands strings to the stream in pieces of at most this many bytes and
// primitive arrays (other than bytes) in pieces of this many; it matters only for the capacity.
constexpr std::size_t STRING_PIECE = 256;
constexpr std::size_t ARRAY_PIECE = 4096;
// Value types nest only through value types; deeper than this the graph must hold a cycle.
constexpr int MAX_NESTING = 256;
constexpr std::int32_t MAX_ID = std::numeric_limits<std::int32_t>::max();

// The growable memory buffer: empty at first, 256 bytes at the first write, then the larger of
// twice its size and what a write needs.
class Sink
{
public:
    // The capacity is only counted here, apart from the vector's own, because the padding in the
    // result depends on it. How the bytes are split into calls matters: a first write of 300 bytes
    // sets 300, and one more byte then makes it max(301, 256, 600) = 600.
    void Write(const std::uint8_t* data, std::size_t size)
    {
        const std::size_t needed = m_bytes.size() + size;
        if (needed > m_capacity)
        {
            m_capacity = std::max({needed, MIN_CAPACITY, m_capacity * 2});
        }
        m_bytes.insert(m_bytes.end(), data, data + size);
    }

    void U8(std::uint8_t value) { Write(&value, 1); }
    void Code(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    void I32(std::int32_t value) { Primitive(4, static_cast<std::uint32_t>(value)); }

    void Primitive(std::size_t size, std::uint64_t bits)
    {
        std::uint8_t bytes[8];
        AppendLittleEndian(bytes, size, bits);
        Write(bytes, size);
    }

    // Length as a 7-bit encoded number, one byte per write, then the UTF-8 bytes.
    void Text(std::string_view text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        // Low seven bits go first, and the high bit says that more follow: 300 gives 0xAC, then
        // 300 >> 7 = 2 gives 0x02. The cast to one byte drops the bits above.
        while (length >= 0x80)
        {
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        for (std::size_t at = 0; at < text.size(); at += STRING_PIECE)
        {
            Write(data + at, std::min(STRING_PIECE, text.size() - at));
        }
    }

    static void AppendLittleEndian(std::uint8_t* out, std::size_t size, std::uint64_t bits)
    {
        for (std::size_t i = 0; i < size; ++i)
        {
            out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }

    // Call it last, as it moves the bytes out. The capacity is never below the length, so the
    // resize only adds zeros and cuts nothing.
    NrbfBuffer Finish()
    {
        NrbfBuffer buffer;
        buffer.length = m_bytes.size();
        buffer.bytes = std::move(m_bytes);
        buffer.bytes.resize(m_capacity, 0);
        return buffer;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_capacity{0};
};

bool IsArrayKind(BinaryType kind)
{
    return kind == BinaryType::ObjectArray || kind == BinaryType::StringArray ||
           kind == BinaryType::PrimitiveArray;
}

// Good for one stream: the ids, libraries and class records gathered in the fields hold for that
// stream alone. Things are recognised by address, so the graph must stay alive and unchanged while
// Run works.
class Writer
{
public:
    Result<NrbfBuffer> Run(const ClassObjectPtr& root)
    {
        if (!root)
        {
            return Failure{"binary stream writer: no root object"};
        }
        bool isNew = false;
        // The counter starts at 1, so the root gets id 1. Looking it up before the loop lets a
        // reference back to it from inside the graph find this id rather than queue it again.
        const std::int32_t rootId = LookUp(root.get(), isNew);
        m_out.Code(RecordType::SerializedStreamHeader);
        m_out.I32(rootId);
        m_out.I32(NRBF_NO_HEADERS);
        m_out.I32(NRBF_MAJOR_VERSION);
        m_out.I32(NRBF_MINOR_VERSION);
        m_queue.push_back(Pending{Value(root), rootId});
        while (!m_queue.empty() && m_error.empty())
        {
            const Pending next = std::move(m_queue.front());
            m_queue.pop_front();
            WriteQueued(next);
        }
        if (!m_error.empty())
        {
            const std::string message = "binary stream writer: " + m_error;
            Log::Error(message);
            return Failure{message};
        }
        m_out.Code(RecordType::MessageEnd);
        return m_out.Finish();
    }

private:
    struct Pending
    {
        Value value;
        std::int32_t id{0};
    };

    // The class as last written in full and the id of the object that carried that record; later
    // objects of the class name this id.
    struct Metadata
    {
        std::int32_t id{0};
        ClassInfoPtr info;
    };

    bool Fail(std::string message)
    {
        if (m_error.empty())
        {
            m_error = std::move(message);
        }
        return false;
    }

    // Gives 0 once the numbers run out, and the error set here makes Run drop the stream. The
    // highest number given is MAX_ID - 1.
    std::int32_t TakeNumber()
    {
        if (m_counter >= MAX_ID)
        {
            Fail("too many objects");
            return 0;
        }
        return m_counter++;
    }

    // One step of the running counter: a thing met before keeps its id but still uses a number,
    // unless it is the very thing looked up last.
    std::int32_t LookUp(const void* key, bool& isNew)
    {
        isNew = false;
        if (key == m_previous)
        {
            return m_previousId;
        }
        // The number is taken before the map is asked, so a known key uses one up. With a new
        // string s, a new t and then s again at counter 2, s gets 2, t gets 3, the third look-up
        // returns 2, and the next new thing gets 5.
        const std::int32_t number = TakeNumber();
        const auto [entry, inserted] = m_ids.emplace(key, number);
        isNew = inserted;
        m_previous = key;
        m_previousId = entry->second;
        return entry->second;
    }

    // A value type held where any object may stand is boxed anew, so it gets an id of its own
    // each time; one written in place takes the next number negated and leaves the last look-up.
    std::int32_t FreshId()
    {
        // Forgetting the last look-up makes the next one take a number even if its key is the same
        // as before. Keys must not be null, as a null key would now match.
        m_previous = nullptr;
        return TakeNumber();
    }

    std::int32_t NestedId() { return -TakeNumber(); }

    void EnsureLibrary(const std::string& library)
    {
        if (library.empty() || m_libraries.contains(library))
        {
            return;
        }
        const auto entry = m_libraries.emplace(library, 0).first;
        bool isNew = false;
        // The key is the address of the name inside the map; map nodes do not move, so it stays
        // valid and belongs to this library alone. The entry goes in first to have that address.
        entry->second = LookUp(&entry->first, isNew);
        m_out.Code(RecordType::BinaryLibrary);
        m_out.I32(entry->second);
        m_out.Text(library);
    }

    std::int32_t LibraryId(const std::string& library) const
    {
        const auto entry = m_libraries.find(library);
        return entry == m_libraries.end() ? 0 : entry->second;
    }

    static const std::string& LibraryOf(const Value& value)
    {
        static const std::string SYSTEM;
        if (value.IsObject())
        {
            return value.AsObject()->Class().library;
        }
        if (value.IsArray() && value.AsArray()->Element().kind == BinaryType::Class)
        {
            return value.AsArray()->Element().library;
        }
        return SYSTEM;
    }

    void WriteQueued(const Pending& next)
    {
        if (next.value.IsObject())
        {
            const ClassObject& object = *next.value.AsObject();
            EnsureLibrary(object.Class().library);
            WriteObject(object, next.id, 0);
        }
        else
        {
            WriteArray(*next.value.AsArray(), next.id);
        }
    }

    // Libraries the member types and values need come before the class record, in member order.
    void PrepareLibraries(const ClassObject& object)
    {
        const auto& members = object.Class().members;
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            const MemberType& type = members[i].type;
            if (type.kind == BinaryType::Primitive || type.kind == BinaryType::String)
            {
                continue;
            }
            const Value& value = object.At(i);
            // A null value has only its declared type to go by. If a value of the wrong type
            // leaves the declared library without an id, WriteObject fails on that member, so a
            // class record with library id 0 is not returned.
            EnsureLibrary(value.IsNull() ? type.library : LibraryOf(value));
        }
    }

    bool CheckType(const MemberType& type, bool element)
    {
        if (type.kind == BinaryType::Class && type.library.empty())
        {
            return Fail("class type \"" + type.className + "\" names no library");
        }
        if ((type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) &&
            PrimitiveSize(type.primitive) == 0)
        {
            return Fail("unsupported primitive type " + std::to_string(static_cast<int>(type.primitive)));
        }
        // A class type named "X[]" is an array of X, so as an element it would nest arrays just as
        // the array kinds do.
        if (element &&
            (IsArrayKind(type.kind) || (type.kind == BinaryType::Class && type.className.ends_with("[]"))))
        {
            return Fail("arrays of arrays are not supported");
        }
        return true;
    }

    void WriteTypeInfo(const MemberType& type)
    {
        switch (type.kind)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            m_out.U8(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            m_out.Text(type.className);
            break;
        case BinaryType::Class:
            m_out.Text(type.className);
            m_out.I32(LibraryId(type.library));
            break;
        default:
            break;
        }
    }

    bool WriteClassRecord(const ClassObject& object, std::int32_t id)
    {
        const ClassInfo& info = object.Class();
        // Name and library find the class, but its shape decides: another shape under the same
        // name is written in full again and replaces the entry. A new entry has no info yet and
        // takes the full path too.
        auto& known = m_metadata[{info.name, info.library}];
        if (known.info && known.info->SameShape(info))
        {
            m_out.Code(RecordType::ClassWithId);
            m_out.I32(id);
            m_out.I32(known.id);
            return true;
        }
        for (const MemberInfo& member : info.members)
        {
            if (!CheckType(member.type, false))
            {
                return false;
            }
        }
        known = Metadata{id, object.ClassPtr()};
        const bool system = info.library.empty();
        m_out.Code(system ? RecordType::SystemClassWithMembersAndTypes
                          : RecordType::ClassWithMembersAndTypes);
        m_out.I32(id);
        m_out.Text(info.name);
        m_out.I32(static_cast<std::int32_t>(info.members.size()));
        // Names, kinds and extra type data are three runs in the record, not one entry per member,
        // so the members are walked three times in the same order.
        for (const MemberInfo& member : info.members)
        {
            m_out.Text(member.name);
        }
        for (const MemberInfo& member : info.members)
        {
            m_out.U8(static_cast<std::uint8_t>(member.type.kind));
        }
        for (const MemberInfo& member : info.members)
        {
            WriteTypeInfo(member.type);
        }
        if (!system)
        {
            m_out.I32(LibraryId(info.library));
        }
        return true;
    }

    // Depth counts only value types written inside one another; references go through the queue
    // and start again at 0, so long chains of objects do not use up the stack.
    bool WriteObject(const ClassObject& object, std::int32_t id, int depth)
    {
        if (depth > MAX_NESTING)
        {
            return Fail("value types nested too deeply in class \"" + object.ClassName() + "\"");
        }
        // Library records cannot stand inside a class record, so they come first. The object's own
        // library is already declared: by WriteQueued, by the enclosing object's PrepareLibraries
        // or by WriteArray.
        PrepareLibraries(object);
        if (!WriteClassRecord(object, id))
        {
            return false;
        }
        const auto& members = object.Class().members;
        for (std::size_t i = 0; i < members.size() && m_error.empty(); ++i)
        {
            const MemberType& type = members[i].type;
            const Value& value = object.At(i);
            if (!Fits(type, value))
            {
                return Fail("member \"" + members[i].name + "\" of class \"" + object.ClassName() +
                            "\" holds a value of another type");
            }
            if (type.kind == BinaryType::Primitive)
            {
                m_out.Primitive(PrimitiveSize(type.primitive), value.Bits());
            }
            else
            {
                // The result of a nested object is not passed back; the loop condition sees its
                // failure through m_error.
                WriteItem(type, value, depth);
            }
        }
        return m_error.empty();
    }

    void WriteReference(const Value& value, std::int32_t id, bool isNew)
    {
        if (isNew)
        {
            m_queue.push_back(Pending{value, id});
        }
        m_out.Code(RecordType::MemberReference);
        m_out.I32(id);
    }

    // A non-primitive member or element value; a null one is written as a single null record.
    void WriteItem(const MemberType& declared, const Value& value, int depth)
    {
        bool isNew = false;
        switch (value.GetKind())
        {
        case Value::Kind::Null:
            m_out.Code(RecordType::ObjectNull);
            break;
        case Value::Kind::Primitive:
            m_out.Code(RecordType::MemberPrimitiveTyped);
            m_out.U8(static_cast<std::uint8_t>(value.GetPrimitiveType()));
            m_out.Primitive(PrimitiveSize(value.GetPrimitiveType()), value.Bits());
            break;
        case Value::Kind::String:
        {
            // Strings are told apart by address, not by text: two equal strings made separately
            // are both written, while one shared string is written once and referenced after that.
            const std::int32_t id = LookUp(value.Identity(), isNew);
            if (!isNew)
            {
                m_out.Code(RecordType::MemberReference);
                m_out.I32(id);
                break;
            }
            if (value.AsString().size() > static_cast<std::size_t>(MAX_ID))
            {
                Fail("string too long");
                break;
            }
            m_out.Code(RecordType::BinaryObjectString);
            m_out.I32(id);
            m_out.Text(value.AsString());
            break;
        }
        case Value::Kind::Object:
        {
            const ClassObject& object = *value.AsObject();
            // Reference classes share one copy by id. A value type under an Object declaration is
            // queued as a separate copy each time, and under its own class it is written here in
            // full with a negative id.
            if (!object.Class().isValueType)
            {
                const std::int32_t id = LookUp(value.Identity(), isNew);
                WriteReference(value, id, isNew);
            }
            else if (declared.kind == BinaryType::Object)
            {
                WriteReference(value, FreshId(), true);
            }
            else
            {
                const std::int32_t id = NestedId();
                WriteObject(object, id, depth + 1);
            }
            break;
        }
        case Value::Kind::Array:
        {
            const std::int32_t id = LookUp(value.Identity(), isNew);
            WriteReference(value, id, isNew);
            break;
        }
        }
    }

    // Writes the gap of nulls before the next element or at the end, in the shortest form, and
    // resets the caller's count: 1 gives a bare null record, 2 to 255 a one-byte count, 300 a
    // four-byte count. Zero writes nothing.
    void WriteNulls(std::size_t& run)
    {
        if (run == 1)
        {
            m_out.Code(RecordType::ObjectNull);
        }
        else if (run > 1 && run < 256)
        {
            m_out.Code(RecordType::ObjectNullMultiple256);
            m_out.U8(static_cast<std::uint8_t>(run));
        }
        else if (run >= 256)
        {
            m_out.Code(RecordType::ObjectNullMultiple);
            m_out.I32(static_cast<std::int32_t>(run));
        }
        run = 0;
    }

    // CheckType must have passed, since the piece size is divided by the element size. 1500 Int32
    // values go out as 1024 values (4096 bytes) and then 476 (1904 bytes); one single write would
    // give the same bytes, but the buffer's capacity could differ.
    void WritePrimitiveItems(const ArrayObject& array)
    {
        const PrimitiveType type = array.Element().primitive;
        const std::size_t size = PrimitiveSize(type);
        // Bytes go out in one write, time values one by one, the rest in pieces.
        std::size_t perWrite = ARRAY_PIECE / size;
        if (type == PrimitiveType::Byte)
        {
            perWrite = std::max<std::size_t>(array.Length(), 1);
        }
        else if (type == PrimitiveType::TimeSpan || type == PrimitiveType::DateTime)
        {
            perWrite = 1;
        }
        std::vector<std::uint8_t> piece;
        piece.reserve(std::min(perWrite, array.Length()) * size);
        for (std::size_t i = 0; i < array.Length(); ++i)
        {
            piece.resize(piece.size() + size);
            Sink::AppendLittleEndian(piece.data() + piece.size() - size, size, array.At(i).Bits());
            if (piece.size() == perWrite * size || i + 1 == array.Length())
            {
                m_out.Write(piece.data(), piece.size());
                piece.clear();
            }
        }
    }

    void WriteArray(const ArrayObject& array, std::int32_t id)
    {
        const MemberType& element = array.Element();
        if (!CheckType(element, true))
        {
            return;
        }
        if (array.Length() > static_cast<std::size_t>(MAX_ID))
        {
            Fail("array too long");
            return;
        }
        // The elements are checked before the record is begun, so the null runs and raw bits below
        // need no checks of their own.
        for (const Value& item : array.Items())
        {
            if (!Fits(element, item))
            {
                Fail("an array element does not fit the array's element type");
                return;
            }
        }
        EnsureLibrary(element.library);
        const auto length = static_cast<std::int32_t>(array.Length());
        switch (element.kind)
        {
        case BinaryType::Primitive:
            m_out.Code(RecordType::ArraySinglePrimitive);
            m_out.I32(id);
            m_out.I32(length);
            m_out.U8(static_cast<std::uint8_t>(element.primitive));
            WritePrimitiveItems(array);
            return;
        case BinaryType::String:
        case BinaryType::Object:
            m_out.Code(element.kind == BinaryType::String ? RecordType::ArraySingleString
                                                          : RecordType::ArraySingleObject);
            m_out.I32(id);
            m_out.I32(length);
            break;
        // Class and system class elements come here, as CheckType has turned down the array kinds.
        // The general record also states the rank, 1, and the element type.
        default:
            m_out.Code(RecordType::BinaryArray);
            m_out.I32(id);
            m_out.U8(NRBF_ARRAY_SINGLE);
            m_out.I32(1);
            m_out.I32(length);
            m_out.U8(static_cast<std::uint8_t>(element.kind));
            WriteTypeInfo(element);
            break;
        }
        std::size_t nulls = 0;
        for (const Value& item : array.Items())
        {
            if (item.IsNull())
            {
                ++nulls;
                continue;
            }
            WriteNulls(nulls);
            WriteItem(element, item, 0);
        }
        // Flushes nulls at the end of the array; without it a reader would find fewer elements
        // than the length says.
        WriteNulls(nulls);
    }

    Sink m_out;
    std::int32_t m_counter{1};
    const void* m_previous{nullptr};
    std::int32_t m_previousId{0};
    std::unordered_map<const void*, std::int32_t> m_ids;
    std::map<std::string, std::int32_t> m_libraries;
    std::map<std::pair<std::string, std::string>, Metadata> m_metadata;
    std::deque<Pending> m_queue;
    std::string m_error;
};
} // namespace

// A new Writer for each call starts the numbering at 1 again. Standard exceptions, such as a
// failed allocation, become a Failure here.
Result<NrbfBuffer> WriteNrbf(const ClassObjectPtr& root)
{
    try
    {
        return Writer().Run(root);
    }
    catch (const std::exception& error)
    {
        const std::string message = std::string("binary stream writer: ") + error.what();
        Log::Error(message);
        return Failure{message};
    }
}

} // namespace Platform::Serial
