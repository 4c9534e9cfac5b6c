#include "sandbox/server/social/ranking.h"

namespace sandbox {
namespace {

constexpr int kListedPlaces = 50;

Json Place(const Request& request, const SqlRow& row) {
    const Json profile = Account(request.db, row.Int("id")).PublicProfile();
    return Json::Object{
        {"score", row.Int("score")}, {"num", row.Int("place")}, {"name", profile["nick"]}, {"icon", profile["icon"]}};
}

}  // namespace

// There is one season, and it never ends.
Json GetRanking(Request& request) {
    if (request.Text("name") != "max_score") throw Refusal("UNKNOWN RANKING");
    const int places = request.Flag("personal_only") ? 0 : kListedPlaces;
    const PlayerId caller = request.Player().Id();

    Json ranking = Json::Array();
    Json own;
    for (const SqlRow& row :
         request.db.Rows("WITH scores AS (SELECT id, IFNULL(CAST(preferences ->> 'max_score' AS INTEGER), 0) AS score "
                         "FROM accounts), "
                         "places AS (SELECT *, ROW_NUMBER() OVER (ORDER BY score DESC, id) AS place FROM scores) "
                         "SELECT * FROM places WHERE place <= ? OR id = ? ORDER BY place",
                         {places, caller})) {
        if (row.Int("place") <= places) ranking.Push(Place(request, row));
        if (row.Int("id") == caller) own = Place(request, row);
    }
    const Json season = Json::Object{{"num", "1"}, {"ranking", ranking}, {"personal_ranking", own}};
    return Json::Object{{"next_season_time", 0}, {"cur_season", season}, {"pre_season", nullptr}};
}

}  // namespace sandbox
