// The records that describe declarations: base types, derivation chains, variables,
// functions, parameter lists, tags, typedef names, members and labels, and the codes they
// carry. Records are zero-filled tracked blocks: a field left 0 means "not given". Each record
// has one owner, the list it is linked into (or the record that holds it); the shared basic
// base types of the run's table are owned by nobody and never freed.
#pragma once

#include <cstdint>

namespace storage {
inline constexpr int kNone = 0;
inline constexpr int kAuto = 1;
inline constexpr int kRegister = 2;
inline constexpr int kPublic = 3;   // given to defined functions by the module output
inline constexpr int kStatic = 4;
inline constexpr int kExtern = 5;
}  // namespace storage

namespace space {
inline constexpr int kNone = 0;
inline constexpr int kSfr = 1;
inline constexpr int kDataDirect = 2;   // ddata
inline constexpr int kData = 3;
inline constexpr int kXdata = 4;
inline constexpr int kCode = 5;
inline constexpr int kDataBit = 6;      // bdata
inline constexpr int kBit = 7;
}  // namespace space

namespace distance {
inline constexpr int kNone = 0;
inline constexpr int kNear = 1;
inline constexpr int kFar = 2;
}  // namespace distance

namespace base_kind {
inline constexpr int kUnset = 0;
inline constexpr int kBasic = 1;
inline constexpr int kComplex = 2;
}  // namespace base_kind

namespace complex_code {
inline constexpr int kStruct = 17;
inline constexpr int kUnion = 18;
inline constexpr int kEnum = 19;
inline constexpr int kTypedefName = 20;
}  // namespace complex_code

namespace base_code {
inline constexpr int kNone = 0;
inline constexpr int kVoid = 1;
inline constexpr int kChar = 2;
inline constexpr int kTwoByteInt = 3;
inline constexpr int kInt = 4;
inline constexpr int kFloat = 5;
inline constexpr int kDouble = 6;
inline constexpr int kBit = 7;
inline constexpr int kByte = 8;
inline constexpr int kWord = 9;
}  // namespace base_code

namespace size_modifier {
inline constexpr int kNone = 0;
inline constexpr int kShort = 1;
inline constexpr int kPlain = 2;
inline constexpr int kLong = 3;
}  // namespace size_modifier

namespace signedness {
inline constexpr int kNone = 0;
inline constexpr int kSigned = 1;
inline constexpr int kUnsigned = 2;

// The sign of a basic type of `base` written without one: a char stays plain, a type of its
// own beside signed char and unsigned char (it holds its values as signed char does); any
// other type is signed.
inline constexpr int unwritten(int base)
{
    return base == base_code::kChar ? kNone : kSigned;
}
}  // namespace signedness

namespace type_class {
inline constexpr int kUnknown = 0;
inline constexpr int kPointer = 1;
inline constexpr int kArray = 2;
inline constexpr int kBasic = 3;
inline constexpr int kAggregate = 4;   // struct, union, enum or typedef name
inline constexpr int kFunction = 5;
}  // namespace type_class

namespace deriv_kind {
inline constexpr int kPointer = 1;
inline constexpr int kArray = 2;
inline constexpr int kFunction = 3;
}  // namespace deriv_kind

namespace tag_kind {
inline constexpr int kTypedef = 0;
inline constexpr int kStruct = 1;
inline constexpr int kUnion = 2;
inline constexpr int kEnum = 3;
}  // namespace tag_kind

namespace name_space {
inline constexpr int kNone = 0;
inline constexpr int kVariable = 2;    // variables and parameters
inline constexpr int kFunction = 3;
inline constexpr int kParameter = 4;   // parameters of the function being defined
inline constexpr int kLabel = 5;
inline constexpr int kTag = 6;         // struct, union and enum tags
inline constexpr int kTypedefName = 7;
}  // namespace name_space

namespace function_kind {
inline constexpr int kDeclaration = 1;
inline constexpr int kDefinition = 2;
}  // namespace function_kind

struct BasicTypeRec {
    int base;       // base_code
    int modifier;   // size_modifier
    int sign;       // signedness
};

struct TagInfo;
struct EnumInfo;
struct TypeNameEntry;

struct BaseTypeRec {
    int isConst;      // 1 when const was given
    int isVolatile;   // 2 when volatile was given
    int kind;         // base_kind
    int code;         // complex_code, for kind 2
    // kind 1: BasicTypeRec*; struct or union: TagInfo*; enum: EnumInfo*; typedef name:
    // TypeNameEntry*. Shared with other copies; never owned by the base type.
    void* detail;
};

struct FunctionRec;

// One step from the declared object towards its base type.
struct DerivNode {
    int kind;           // deriv_kind
    int memSpace;       // pointer: the space of the pointer object, given after its '*'
    int distance;       // pointer: its distance
    // pointer: 1 for const after the '*'; array: the dimension, 0 for "[]"; function: its
    // FunctionRec
    long arg;
    FunctionRec* function;
    int volatileFlag;   // pointer: 2 for volatile after the '*'
    DerivNode* next;
};

// The address of an object placed with AT.
struct AbsAddress {
    char* name;   // a variable the address refers to, or null; owned
    long address;
    int bit;
};

// An object named only in the operand of sizeof is not unused, yet the module refers to
// nothing of it: an extern one needs no definition.
inline constexpr int kNamedUnevaluated = -1;

struct SymbolRec {
    char* name;   // null for an unnamed prototype parameter
    int storageClass;
    int memSpace;
    int distance;
    int nonvolatile;
    long endOffset;   // the object starts at endOffset - size
    long size;        // -1 for a bit
    int typeClass;
    int level;        // 0 global, 1 parameter, 2 and more local
    BaseTypeRec* baseType;
    DerivNode* derivation;
    unsigned char initialized;
    int useCount;     // 0 unused, 1 used (kNamedUnevaluated: named in sizeof's operand only)
    int absolute;
    int equated;
    int staticNumber;
    AbsAddress* addressExpr;
    long line;   // a parameter's: the line its declarator's name was read on (0 unnamed)
    SymbolRec* next;
};

// ParamList's style and form.
namespace param_list {
inline constexpr int kIdentifierList = 1;   // style
inline constexpr int kPrototypeList = 2;    // style
inline constexpr int kVariadicForm = 4;     // form
}  // namespace param_list

struct ParamList {
    int style;   // 1 identifier list, 2 prototype list
    int form;    // 3 fixed parameters, 4 ending with "..."
    int count;
    long* argTable;
    long totalSize;
    SymbolRec* first;   // the last parameter first
};

struct LabelRec {
    char* name;
    int defined;
    int referenced;
    char* fileName;
    long line;
    LabelRec* next;
};

struct LocalScope {
    SymbolRec* variables;   // of the open blocks, innermost first
    TypeNameEntry* typeNames;   // of the open blocks, innermost first
    LabelRec* labels;
    SymbolRec* closedStatics;
    SymbolRec* closedExterns;
    // The typedef names and tags of closed blocks: out of scope, but the types of the records
    // that outlive their block (static and extern locals, functions declared there) name them.
    TypeNameEntry* closedTypeNames;
};

struct FunctionRec {
    char* name;
    int viaTypedef;
    int kind;    // function_kind
    int level;
    int saveRegs;
    int interruptVector;   // -1 none
    int registerBank;      // -1 unset
    int priority;          // -1 unset
    int saveRegBank;
    int mode;              // -1 unset, 0 user, 1 system
    int storageClass;
    int distance;
    int model;
    int refCount;
    long returnSize;
    int returnClass;
    int memSpace;
    int returnDistance;
    BaseTypeRec* returnBase;
    DerivNode* returnDerivation;
    int prototype;   // 0 no parameter list, 1 "(void)", 2 a parameter list
    ParamList* params;
    // A definition with an identifier list that a prototype declares too: calls of it are
    // checked against its number of parameters, as the prototype's are.
    int listPrototyped;
    // A declaration in a block that has ended: it is in scope no longer, and a record of
    // an outer scope stands for the function again.
    int blockClosed;
    long line;   // of the declarator's name: what is said of the declaration names it
    LocalScope* locals;
    FunctionRec* next;
};

struct MemberRec {
    char* name;
    int memSpace;
    int distance;
    int isBitField;
    int bitOffset;
    int bitWidth;
    long size;
    long endOffset;
    int padAfter;
    int typeClass;
    BaseTypeRec* baseType;
    DerivNode* derivation;
    MemberRec* next;
};

struct TagInfo {
    char* name;   // null for an anonymous tag
    int id;
    long rawSize;
    long size;
    int level;
    int memberCount;
    MemberRec* members;
};

struct EnumConst {
    char* name;
    int explicitValue;
    int value;
    EnumConst* next;
};

struct EnumInfo {
    char* name;
    int id;
    int level;
    EnumConst* constants;
    int needsInt;   // 1 when a constant lies outside -128..127: the enumeration is an int
};

struct TypeNameEntry {
    int kind;   // tag_kind
    char* name;
    int distance;
    int memSpace;
    int id;
    int level;
    int typeClass;
    long size;
    BaseTypeRec* baseType;   // for a tag: the complex base whose detail is its TagInfo or EnumInfo
    DerivNode* derivation;
    // A typedef of a pointer type (or of an array of pointers), as an object declared in
    // space S at distance D sees it: placed[S][D] begins with copies of the leading nodes
    // whose pointer node lies in S at D, and goes on in `derivation`. Null for other types
    // (model/placed_typedefs.h).
    DerivNode* placed[space::kBit + 1][distance::kFar + 1];
    // 1 for an enumeration declared in a parameter list once the list's scope has ended: the
    // entry stays for the types that name it, but no lookup sees its tag or its constants.
    int outOfScope;
    TypeNameEntry* next;
};

// A type as the rules below read it; copied by value.
struct TypeAttr {
    int memSpace;
    int qualifier;
    int distance;
    long size;
    int typeClass;
    BaseTypeRec* baseType;
    DerivNode* derivation;
};

// The result of a function lookup; freed by the caller.
struct FuncRef {
    int flags;
    int variant;        // 1 when found as a memory-space variant of the name
    char* lookupName;   // the searched name for a variant match
    FunctionRec* function;
};

struct ExprNode;

// A brace-enclosed initializer: an expression, or a list of items in `children`.
struct InitNode {
    ExprNode* expr;
    bool stringAddress;   // the item is &"...": the address of the string's array
    InitNode* next;       // the next item at the same level
    InitNode* children;   // the first item of a nested brace list
    long line;            // an item's: the source line being read when its value was made
};

struct DeclSpecifiers {
    int memSpace;
    BaseTypeRec* baseType;
    DeclSpecifiers* outer;
    int tagNamedOnly;   // a struct or union specifier without body named a tag already declared
};

inline constexpr std::size_t kDeclNameSize = 10000;

// The declaration being parsed; a nested one for a structure body or a parameter list.
struct DeclContext {
    char name[kDeclNameSize];
    long nameLine;   // the line the name was read on
    int storageClass;
    int distance;
    int functionModel;
    int nonvolatile;
    BaseTypeRec* baseType;
    DeclSpecifiers* specifiers;
    DerivNode* derivation;
    DerivNode* arrayFnHead;
    DerivNode* arrayFnTail;
    DerivNode* pointerHead;
    DerivNode* pointerTail;
    int derivationLength;   // the nodes of both chains, held below kMaxDerivationLength
    bool dimensionRefused;  // an array dimension written was refused: it stands as "[]" does
    SymbolRec* params;
    char nameBuffer[kDeclNameSize];
    DeclContext* outer;
};

// The walks of a type follow its derivation recursively: a declarator with more pointer,
// array and function parts than this is refused as it is read (fatal 504).
inline constexpr int kMaxDerivationLength = 1000;

// A chain of records linked through `next`, reversed in place; gives the new head.
template <typename Record>
Record* reversed_chain(Record* head)
{
    Record* done = nullptr;
    while (head) {
        Record* next = head->next;
        head->next = done;
        done = head;
        head = next;
    }
    return done;
}
