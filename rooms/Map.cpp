/*
 * Turns a room number into its HUD exits, its passages or a newly made window by looking in two
 * constant tables. kTown is indexed by room number minus one, while kPassages is searched for the
 * run of rows that leave a room. Static assertions check the ordering both lookups depend on, so a
 * misplaced row stops the build. TRoom reads the passages once, when it builds its scene, and the
 * exits whenever it is shown.
 */
#include "rooms/Map.h"

#include <algorithm>

namespace rooms {

// Each room's window, made in the room's own module.
using RoomMaker = std::unique_ptr<vcl::TForm> (*)(game::Game&);
// These stand outside the unnamed namespace so that they link to the definitions in the room
// modules, and their signature must match RoomMaker for kTown to hold their addresses.
std::unique_ptr<vcl::TForm> MakeRoom1(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom2(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom3(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom4(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom5(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom6(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom7(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom8(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom9(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom10(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom11(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom12(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom13(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom14(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom15(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom16(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom17(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom18(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom19(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom20(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom21(game::Game&);
std::unique_ptr<vcl::TForm> MakeRoom22(game::Game&);

namespace {

struct Room {
    // Read by RoomsInOrder alone; the lookups go by a row's position, not by this number.
    int number;
    RoomMaker make;
    HudExits exits;
};

// clang-format off
constexpr Room kTown[] = {
    //  Room  Made by      <<       >>       BACK
    {    1,   MakeRoom1,  {To(5),  To(3),   To(10)}},
    {    2,   MakeRoom2,  {Off,    To(1),   To(6)}},
    {    3,   MakeRoom3,  {To(1),  Off,     To(7)}},
    {    4,   MakeRoom4,  {Off,    Off,     Off}},
    {    5,   MakeRoom5,  {Off,    To(1),   Off}},
    {    6,   MakeRoom6,  {To(5),  Off,     To(2)}},
    {    7,   MakeRoom7,  {Off,    Off,     To(3)}},
    {    8,   MakeRoom8,  {Off,    Off,     To(7)}},
    {    9,   MakeRoom9,  {To(2),  Off,     Off}},
    {   10,   MakeRoom10, {To(11), Off,     To(1)}},
    {   11,   MakeRoom11, {Off,    To(10),  Off}},
    {   12,   MakeRoom12, {To(13), Off,     To(10)}},
    {   13,   MakeRoom13, {To(14), To(12),  Off}},
    {   14,   MakeRoom14, {Off,    To(13),  Off}},
    {   15,   MakeRoom15, {Off,    Off,     OnKeepTarget}},
    {   16,   MakeRoom16, {Off,    Off,     To(1)}},
    {   17,   MakeRoom17, {Off,    Off,     To(1)}},
    {   18,   MakeRoom18, {Off,    Off,     To(2)}},
    {   19,   MakeRoom19, {Off,    Off,     To(5)}},
    {   20,   MakeRoom20, {Off,    Off,     To(6)}},
    {   21,   MakeRoom21, {Off,    Off,     To(5)}},
    {   22,   MakeRoom22, {Off,    Off,     To(21)}},
};

// Doors, gratings and buttons; a passage that needs an item is the room's own.
constexpr Passage kPassages[] = {
    // From  Control   To
    {  1,    "Front",   2},
    {  1,    "INTO",   16},
    {  1,    "INTO2",  17},
    {  2,    "INTO",    9},
    {  2,    "INTO2",  18},
    {  3,    "Image2",  4},
    {  4,    "ToUp",    3},
    {  5,    "ToUp",    6},
    {  5,    "INTO",   19},
    {  6,    "INTO",   20},
    {  7,    "Into",    8},
    { 10,    "ToDown", 12},
    { 14,    "ToUp",   15},
    { 16,    "EXIT",    1},
    { 17,    "EXIT",    1},
    { 18,    "EXIT",    2},
    { 19,    "EXIT",    5},
    { 21,    "DOWN",   22},
};
// clang-format on

constexpr bool RoomsInOrder() {
    // With too few rows, kTown[n - 1] would read past the end, which a constant expression may not
    // do, so that fails to compile as well.
    for (int n = 1; n <= game::kRoomCount; ++n)
        if (kTown[n - 1].number != n) return false;
    // The loop stops at kRoomCount and would miss surplus rows; comparing the sizes catches them.
    return std::size(kTown) == std::size_t(game::kRoomCount);
}
static_assert(RoomsInOrder(), "one row per room, in order");
// PassagesFrom returns one contiguous span, so the rows of a room must stand together and in
// ascending order.
static_assert(std::is_sorted(std::begin(kPassages), std::end(kPassages),
                             [](const Passage& a, const Passage& b) { return a.from < b.from; }),
              "passages by the room they leave");

} // namespace

// The room must be 1 to kRoomCount, as the index is not checked. The reference points into the
// constant table and stays valid.
const HudExits& ExitsOf(int room) {
    return kTown[room - 1].exits;
}

// Finds the first row at or past the room, then the first row beyond it. Room 5 gets the two rows
// leading to 6 and 19. Room 8 has no row: both searches stop at the row for room 10, and the span
// is empty.
std::span<const Passage> PassagesFrom(int room) {
    const auto* first = std::find_if(std::begin(kPassages), std::end(kPassages),
                                     [&](const Passage& p) { return p.from >= room; });
    const auto* last =
        std::find_if(first, std::end(kPassages), [&](const Passage& p) { return p.from > room; });
    return {first, last};
}

// Each call makes another window, which the caller owns; n has the same range as in ExitsOf.
std::unique_ptr<vcl::TForm> MakeRoom(game::Game& game, int n) {
    return kTown[n - 1].make(game);
}

} // namespace rooms
