#pragma once

namespace Zelbar::Backend::Game::Common::Collections {

inline constexpr const char* Matches = "matches";
inline constexpr const char* EndedMatches = "endedMatches";
inline constexpr const char* Players = "players";
inline constexpr const char* TicketPools = "matchTicketPools";
inline constexpr const char* Tickets = "matchTickets";
inline constexpr const char* ConnectionChecks = "connectionChecks";
inline constexpr const char* RecordSeasons = "recordSeasons";
inline constexpr const char* RankingSeasons = "rankingSeasons";
inline constexpr const char* SoloMatches = "soloMatches";
inline constexpr const char* Seasons = "seasons";
// Which room holds each room id; the server's own, no client reads or writes it.
inline constexpr const char* RoomIds = "roomIds";
// The server's own clock of each match's turn; no client reads or writes it.
inline constexpr const char* MatchClocks = "matchClocks";

}  // namespace Zelbar::Backend::Game::Common::Collections
