-- The database schema (being written).
CREATE TABLE Nastroyki (Kod INTEGER PRIMARY KEY AUTOINCREMENT, DateRnw TEXT);
