// sheets.js
'use strict';
