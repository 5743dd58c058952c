-- A saved game for the clear-effects screenshot: rows 0-3 miss column 4 (a
-- Vertical x4 clears them), rows 6-7 miss column 2 (a Vertical x2 clears them);
-- rows 4 and 5 hold blocks that complete no column and stay.
CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
INSERT INTO prefs VALUES ('LOAD_GAME_STATE', 'int', 1);
INSERT INTO prefs VALUES ('TUTORIALCOMPLETED', 'int', 1);
INSERT INTO prefs VALUES ('TUTORIALSHOWN', 'int', 1);
INSERT INTO prefs VALUES ('LAST_SCORE', 'int', 120);
INSERT INTO prefs VALUES ('LAST_SPAWNER_STATE', 'string', 'Vertical x4,Vertical x2,Square x1,');
INSERT INTO prefs VALUES ('LAST_GRID_STATE', 'string', '1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;0,null;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;0,null;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;0,null;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;0,null;1,Horizontal x3;1,Horizontal x3;1,Horizontal x3;1,Square x2;0,null;1,Square x2;1,Square x2;0,null;0,null;1,Square x2;0,null;0,null;1,Square x2;0,null;0,null;1,Square x2;1,Square x2;0,null;1,Square x2;1,L Left - Up x3;1,L Left - Up x3;0,null;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;0,null;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3;1,L Left - Up x3');
