ALTER TABLE Kontragent ADD COLUMN FIOFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(FIO), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL
ALTER TABLE Kontragent ADD COLUMN FIOOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(FIOFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL
CREATE INDEX Kontragent_FIOOrder ON Kontragent (FIOOrder)
CREATE VIRTUAL TABLE KontragentFIOText USING fts5(FIO, content='Kontragent', content_rowid='Kod', tokenize='trigram')
CREATE TRIGGER Kontragent_FIOText_Insert AFTER INSERT ON Kontragent BEGIN INSERT INTO KontragentFIOText (rowid, FIO) VALUES (new.Kod, new.FIO); END
CREATE TRIGGER Kontragent_FIOText_Delete AFTER DELETE ON Kontragent BEGIN INSERT INTO KontragentFIOText (KontragentFIOText, rowid, FIO) VALUES ('delete', old.Kod, old.FIO); END
CREATE TRIGGER Kontragent_FIOText_Update AFTER UPDATE OF FIO ON Kontragent BEGIN INSERT INTO KontragentFIOText (KontragentFIOText, rowid, FIO) VALUES ('delete', old.Kod, old.FIO); INSERT INTO KontragentFIOText (rowid, FIO) VALUES (new.Kod, new.FIO); END
INSERT INTO KontragentFIOText (KontragentFIOText) VALUES ('rebuild')
CREATE VIRTUAL TABLE ZTSVINText USING fts5(VIN, content='ZTS', content_rowid='Kod', tokenize='trigram')
CREATE TRIGGER ZTS_VINText_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSVINText (rowid, VIN) VALUES (new.Kod, new.VIN); END
CREATE TRIGGER ZTS_VINText_Delete AFTER DELETE ON ZTS BEGIN INSERT INTO ZTSVINText (ZTSVINText, rowid, VIN) VALUES ('delete', old.Kod, old.VIN); END
CREATE TRIGGER ZTS_VINText_Update AFTER UPDATE OF VIN ON ZTS BEGIN INSERT INTO ZTSVINText (ZTSVINText, rowid, VIN) VALUES ('delete', old.Kod, old.VIN); INSERT INTO ZTSVINText (rowid, VIN) VALUES (new.Kod, new.VIN); END
INSERT INTO ZTSVINText (ZTSVINText) VALUES ('rebuild')
CREATE VIRTUAL TABLE ZTSRegZnakText USING fts5(RegZnak, content='ZTS', content_rowid='Kod', tokenize='trigram')
CREATE TRIGGER ZTS_RegZnakText_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSRegZnakText (rowid, RegZnak) VALUES (new.Kod, new.RegZnak); END
CREATE TRIGGER ZTS_RegZnakText_Delete AFTER DELETE ON ZTS BEGIN INSERT INTO ZTSRegZnakText (ZTSRegZnakText, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak); END
CREATE TRIGGER ZTS_RegZnakText_Update AFTER UPDATE OF RegZnak ON ZTS BEGIN INSERT INTO ZTSRegZnakText (ZTSRegZnakText, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak); INSERT INTO ZTSRegZnakText (rowid, RegZnak) VALUES (new.Kod, new.RegZnak); END
INSERT INTO ZTSRegZnakText (ZTSRegZnakText) VALUES ('rebuild')
CREATE INDEX BSOList_Num ON BSOList (Num)
UPDATE Nastroyki SET Version = 208385
