// The token numbers the scanner hands the parser. Single characters are their own code; the
// numbered tokens follow yacc's numbering from 257, and the keywords keep the numbers of the
// keyword table in keywords.cpp.
#pragma once

namespace tok {
inline constexpr int kEnd = 0;
inline constexpr int kIdentifier = 257;
inline constexpr int kTypeName = 258;
inline constexpr int kDecConstant = 259;     // also the bit number after "." of a bit address
inline constexpr int kHexConstant = 260;
inline constexpr int kOctConstant = 261;     // "0" included
inline constexpr int kCharConstant = 262;
inline constexpr int kFloatConstant = 263;
inline constexpr int kStringLiteral = 264;
inline constexpr int kBitAddress = 265;      // byte address "." bit number
inline constexpr int kInterrupt = 266;
inline constexpr int kSfr = 267;
inline constexpr int kDdata = 268;
inline constexpr int kData = 269;
inline constexpr int kXdata = 270;
inline constexpr int kCode = 271;
inline constexpr int kBdata = 272;
inline constexpr int kAsm = 273;
inline constexpr int kAuto = 274;
inline constexpr int kRegister = 275;
inline constexpr int kStatic = 276;
inline constexpr int kExtern = 277;
inline constexpr int kTypedef = 278;
inline constexpr int kConst = 279;
inline constexpr int kVolatile = 280;
inline constexpr int kFar = 281;
inline constexpr int kNear = 282;
inline constexpr int kSmall = 283;
inline constexpr int kLarge = 284;
inline constexpr int kNonvolatile = 285;
inline constexpr int kBit = 286;
inline constexpr int kVoid = 287;
inline constexpr int kChar = 288;
inline constexpr int kShort = 289;
inline constexpr int kInt = 290;
inline constexpr int kLong = 291;
inline constexpr int kFloat = 292;
inline constexpr int kDouble = 293;
inline constexpr int kSigned = 294;
inline constexpr int kUnsigned = 295;
inline constexpr int kStruct = 296;
inline constexpr int kUnion = 297;
inline constexpr int kEnum = 298;
inline constexpr int kSizeof = 299;
inline constexpr int kEllipsis = 300;
inline constexpr int kCase = 301;
inline constexpr int kDefault = 302;
inline constexpr int kIf = 303;
inline constexpr int kElse = 304;
inline constexpr int kSwitch = 305;
inline constexpr int kWhile = 306;
inline constexpr int kDo = 307;
inline constexpr int kFor = 308;
inline constexpr int kGoto = 309;
inline constexpr int kBreak = 310;
inline constexpr int kContinue = 311;
inline constexpr int kReturn = 312;
inline constexpr int kMulAssign = 313;       // "*="; the operators run on to "||" 333
inline constexpr int kShiftLeftAssign = 318;
inline constexpr int kShiftRightAssign = 319;
inline constexpr int kArrow = 323;
inline constexpr int kOrOr = 333;
inline constexpr int kAt = 334;
inline constexpr int kUsing = 335;
inline constexpr int kPriority = 336;
inline constexpr int kSaveRegBank = 337;
inline constexpr int kSystem = 338;
inline constexpr int kUser = 339;
inline constexpr int kSaveRegs = 340;
inline constexpr int kLineStart = 341;       // the "#line" line on physical line 1
}  // namespace tok
