// Tests and build tools run by node see the real environment (BOLTREEF_BUILD_DIR and the
// like) through getenv, as native programs do.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  if (typeof ENV !== 'undefined' && typeof process !== 'undefined') Object.assign(ENV, process.env);
}]);
