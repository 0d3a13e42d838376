// drill.js: the modern pages' drill. Every page loads it with `defer`;
// everything the pages do without it keeps working when it is off.
'use strict';
