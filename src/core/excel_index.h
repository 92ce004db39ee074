/*
 * Names the indices 0 to 102 after the spreadsheet columns B to CZ, one constant per column
 * without gaps, so table code can pick a cell by the letters seen in the sheet. The values are
 * plain compile-time ints and carry no bounds check: a row must hold at least index + 1 cells
 * before one is used on it.
 */
#pragma once
// Column indices by the spreadsheet column a table is authored in: column B is index 0. (The
// stored names pad to three characters with leading underscores, "__B" or "_AA"; here the
// underscore follows the letters.)

namespace virir {

namespace ExcelIndex {

// With one letter the index is the letter's place in the alphabet minus 2: B is 2 - 2 = 0 and Z is
// 26 - 2 = 24. Column A has no constant. On a row that still kept column A as its first cell, each
// constant would pick the cell one column too far left.
inline constexpr int B_ = 0;
inline constexpr int C_ = 1;
inline constexpr int D_ = 2;
inline constexpr int E_ = 3;
inline constexpr int F_ = 4;
inline constexpr int G_ = 5;
inline constexpr int H_ = 6;
inline constexpr int I_ = 7;
inline constexpr int J_ = 8;
inline constexpr int K_ = 9;
inline constexpr int L_ = 10;
inline constexpr int M_ = 11;
inline constexpr int N_ = 12;
inline constexpr int O_ = 13;
inline constexpr int P_ = 14;
inline constexpr int Q_ = 15;
inline constexpr int R_ = 16;
inline constexpr int S_ = 17;
inline constexpr int T_ = 18;
inline constexpr int U_ = 19;
inline constexpr int V_ = 20;
inline constexpr int W_ = 21;
inline constexpr int X_ = 22;
inline constexpr int Y_ = 23;
inline constexpr int Z_ = 24;
// With two letters the index is 26 times the first letter's place, plus the second's, minus 2: AA
// is 26 + 1 - 2 = 25, following straight on from Z.
inline constexpr int AA_ = 25;
inline constexpr int AB_ = 26;
inline constexpr int AC_ = 27;
inline constexpr int AD_ = 28;
inline constexpr int AE_ = 29;
inline constexpr int AF_ = 30;
inline constexpr int AG_ = 31;
inline constexpr int AH_ = 32;
inline constexpr int AI_ = 33;
inline constexpr int AJ_ = 34;
inline constexpr int AK_ = 35;
inline constexpr int AL_ = 36;
inline constexpr int AM_ = 37;
inline constexpr int AN_ = 38;
inline constexpr int AO_ = 39;
inline constexpr int AP_ = 40;
inline constexpr int AQ_ = 41;
inline constexpr int AR_ = 42;
inline constexpr int AS_ = 43;
inline constexpr int AT_ = 44;
inline constexpr int AU_ = 45;
inline constexpr int AV_ = 46;
inline constexpr int AW_ = 47;
inline constexpr int AX_ = 48;
inline constexpr int AY_ = 49;
inline constexpr int AZ_ = 50;
// The same rule carries over the change of first letter: AZ is 26 + 26 - 2 = 50 and BA is 52 + 1 -
// 2 = 51.
inline constexpr int BA_ = 51;
inline constexpr int BB_ = 52;
inline constexpr int BC_ = 53;
inline constexpr int BD_ = 54;
inline constexpr int BE_ = 55;
inline constexpr int BF_ = 56;
inline constexpr int BG_ = 57;
inline constexpr int BH_ = 58;
inline constexpr int BI_ = 59;
inline constexpr int BJ_ = 60;
inline constexpr int BK_ = 61;
inline constexpr int BL_ = 62;
inline constexpr int BM_ = 63;
inline constexpr int BN_ = 64;
inline constexpr int BO_ = 65;
inline constexpr int BP_ = 66;
inline constexpr int BQ_ = 67;
inline constexpr int BR_ = 68;
inline constexpr int BS_ = 69;
inline constexpr int BT_ = 70;
inline constexpr int BU_ = 71;
inline constexpr int BV_ = 72;
inline constexpr int BW_ = 73;
inline constexpr int BX_ = 74;
inline constexpr int BY_ = 75;
inline constexpr int BZ_ = 76;
inline constexpr int CA_ = 77;
inline constexpr int CB_ = 78;
inline constexpr int CC_ = 79;
inline constexpr int CD_ = 80;
inline constexpr int CE_ = 81;
inline constexpr int CF_ = 82;
inline constexpr int CG_ = 83;
inline constexpr int CH_ = 84;
inline constexpr int CI_ = 85;
inline constexpr int CJ_ = 86;
inline constexpr int CK_ = 87;
inline constexpr int CL_ = 88;
inline constexpr int CM_ = 89;
inline constexpr int CN_ = 90;
inline constexpr int CO_ = 91;
inline constexpr int CP_ = 92;
inline constexpr int CQ_ = 93;
inline constexpr int CR_ = 94;
inline constexpr int CS_ = 95;
inline constexpr int CT_ = 96;
inline constexpr int CU_ = 97;
inline constexpr int CV_ = 98;
inline constexpr int CW_ = 99;
inline constexpr int CX_ = 100;
inline constexpr int CY_ = 101;
// The last named column: 78 + 26 - 2 = 102, so a row needs 103 cells to reach it.
inline constexpr int CZ_ = 102;

}  // namespace ExcelIndex

}  // namespace virir
