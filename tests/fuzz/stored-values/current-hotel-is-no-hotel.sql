CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES('currentHotelId', '-1');
