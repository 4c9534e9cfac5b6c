/*
 * Ranks the accounts by the max_score in their saved preferences, and answers with the first 50
 * places and the caller's own. A single query limits the scores, numbers the places and picks the
 * rows; Place then adds the public name and icon to each.
 */
#include "sandbox/server/social/ranking.h"

#include <cstdint>
#include <limits>

namespace sandbox {
namespace {

constexpr int kListedPlaces = 50;
// Every listed score reaches every player, whose client reads it as an int: one beyond that range
// would make the whole list unreadable.
constexpr std::int64_t kHighestScore = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLowestScore = std::numeric_limits<std::int32_t>::min();

Json Place(const Request& request, const SqlRow& row) {
    const Json profile = Account(request.db, row.Int("id")).PublicProfile();
    return Json::Object{
        {"score", row.Int("score")}, {"num", row.Int("place")}, {"name", profile["nick"]}, {"icon", profile["icon"]}};
}

}  // namespace

// There is one season, and it never ends.
Json GetRanking(Request& request) {
    if (request.Text("name") != "max_score") throw Refusal("UNKNOWN RANKING");
    // With 0 places the query returns the caller's row alone.
    const int places = request.Flag("personal_only") ? 0 : kListedPlaces;
    const PlayerId caller = request.Player().Id();

    Json ranking = Json::Array();
    Json own;
    // A missing score counts as 0, and 3000000000 is cut to 2147483647. Equal scores are ordered
    // by id, so no two accounts share a place.
    for (const SqlRow& row :
         request.db.Rows("WITH scores AS (SELECT id, MIN(MAX(IFNULL(CAST(preferences ->> 'max_score' AS INTEGER), 0), "
                         "?3), ?4) AS score FROM accounts), "
                         "places AS (SELECT *, ROW_NUMBER() OVER (ORDER BY score DESC, id) AS place FROM scores) "
                         "SELECT * FROM places WHERE place <= ?1 OR id = ?2 ORDER BY place",
                         {places, caller, kLowestScore, kHighestScore})) {
        // A caller within the first 50 comes back as one row but belongs in both results, hence
        // two separate tests.
        if (row.Int("place") <= places) ranking.Push(Place(request, row));
        if (row.Int("id") == caller) own = Place(request, row);
    }
    const Json season = Json::Object{{"num", "1"}, {"ranking", ranking}, {"personal_ranking", own}};
    return Json::Object{{"next_season_time", 0}, {"cur_season", season}, {"pre_season", nullptr}};
}

}  // namespace sandbox
