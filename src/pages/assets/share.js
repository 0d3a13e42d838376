// share.js
'use strict';
