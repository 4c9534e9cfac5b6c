// The tables of the server's store.
#pragma once

namespace sandbox {

class Database;

// Creates the tables in a new store. Throws for a store written by a later version.
void EnsureSchema(Database& db);

}  // namespace sandbox
